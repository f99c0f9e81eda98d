/*
 * Copies a render texture's pixels back and passes them to the photo album, or logs an error and
 * stops if the copy fails. The photo roll request has no effect on the wallpaper, as it only
 * writes a log line.
 */
#include "game/photobooth/screenshot.h"

#include "engine/core/log.h"
#include "engine/platform/photo_album.h"
#include "engine/render/render_texture.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture_2d.h"

namespace salon {

void Screenshot::SaveScreenshot(const engine::RenderTexture& texture) {
    const auto picture = engine::Screenshot::CaptureTexture(texture);
    if (!picture) {
        engine::Log::Error("photo not saved: its picture cannot be read back");
        return;
    }
    engine::PhotoAlbum::SavePhoto(picture->width(), picture->height(), picture->GetPixels32());
}

void Screenshot::LoadImageFromPhotoRoll(const std::string& objectName) {
    engine::Log::Info("no photo picker on this platform; " + objectName + " keeps its wallpaper");
}

}  // namespace salon
