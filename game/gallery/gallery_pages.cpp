/*
 * Page arithmetic that takes a negative photo count as zero and a page size below 1 as one.
 */
#include "game/gallery/gallery_pages.h"

#include <algorithm>

namespace salon {

int GalleryPages::Count() const {
    const int per = std::max(perPage, 1);
    // Rounds up: 7 photos at 6 a page make 12 / 6 = 2.
    return std::max(1, (std::max(photos, 0) + per - 1) / per);
}

int GalleryPages::Clamp(int page) const {
    return std::clamp(page, 0, Count() - 1);
}

int GalleryPages::First(int page) const {
    return Clamp(page) * std::max(perPage, 1);
}

int GalleryPages::OnPage(int page) const {
    return std::clamp(std::max(photos, 0) - First(page), 0, std::max(perPage, 1));
}

int GalleryPages::PageOf(int index) const {
    return Clamp(std::max(index, 0) / std::max(perPage, 1));
}

}  // namespace salon
