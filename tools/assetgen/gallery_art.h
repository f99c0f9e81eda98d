#pragma once
// The photo gallery's pictures: the start screen's album button, the thumbnails' frames, the
// gallery's buttons and backdrop, and what stands in for a missing or broken photo.
#include "asset_writer.h"

namespace assetgen {

inline constexpr const char* kGalleryButtonArt = "Gallery/button";
inline constexpr const char* kGalleryFrameArt = "Gallery/frame";
inline constexpr const char* kGalleryLargeFrameArt = "Gallery/large_frame";
inline constexpr const char* kGalleryBackdropArt = "Gallery/backdrop";
inline constexpr const char* kGalleryBannerArt = "Gallery/banner";
inline constexpr const char* kGalleryCloseArt = "Gallery/close";
inline constexpr const char* kGalleryPreviousArt = "Gallery/previous";
inline constexpr const char* kGalleryNextArt = "Gallery/next";
inline constexpr const char* kGalleryDeleteArt = "Gallery/delete";
inline constexpr const char* kGalleryEmptyArt = "Gallery/empty";
/// Read by the game (GalleryPanel::kBrokenPhoto) for a photo it cannot read.
inline constexpr const char* kGalleryBrokenPhotoArt = "Gallery/broken_photo";

void WriteGalleryArt(AssetWriter& out);

}  // namespace assetgen
