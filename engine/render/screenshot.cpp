/*
 * Turns pixels read back by the current render module into a CPU texture, and optionally a PNG.
 * All four entry points go through Capture, where a null source means the back buffer. A failed
 * read travels on as a null texture, which Save turns into false.
 */
#include "engine/render/screenshot.h"

#include "engine/core/log.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {

std::shared_ptr<Texture2D> Capture(const RenderTexture* source) {
    RenderModule* module = RenderModule::Current();
    std::vector<Color32> pixels;
    int width = 0, height = 0;
    if (!module || !module->ReadPixels(source, pixels, width, height)) {
        // The closing reason is added only without a module or when it is headless; a read that
        // fails while drawing is reported without a cause.
        Log::Warning(std::string("Screenshot: cannot read ") +
                     (source ? "render texture '" + source->name + "'" : "the screen") +
                     (module && module->drawing() ? "" : ": nothing is drawn in this run"));
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->name = source ? source->name : "Screenshot";
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

bool Save(const std::shared_ptr<Texture2D>& texture, const std::filesystem::path& file) {
    // A null texture stops here without a message, since Capture has already logged one.
    return texture && texture->SavePNG(file);
}

}  // namespace

std::shared_ptr<Texture2D> Screenshot::CaptureScreen() {
    return Capture(nullptr);
}

std::shared_ptr<Texture2D> Screenshot::CaptureTexture(const RenderTexture& texture) {
    return Capture(&texture);
}

bool Screenshot::SaveScreen(const std::filesystem::path& file) {
    return Save(CaptureScreen(), file);
}

bool Screenshot::SaveTexture(const RenderTexture& texture, const std::filesystem::path& file) {
    return Save(CaptureTexture(texture), file);
}

}  // namespace engine
