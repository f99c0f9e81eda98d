#pragma once
// Screenshots to PNG: the back buffer as drawn so far, or a render texture (a photo). Reads
// go through the current engine's render module, so they need one that draws; headless they
// return false with a warning. Read the back buffer after the frame is drawn and before it
// is presented (at the end of the frame, or by the platform right after Engine::Step).
#include <filesystem>
#include <memory>

namespace engine {

class RenderTexture;
class Texture2D;

class Screenshot {
  public:
    /// The back buffer into a new CPU texture of the screen's size; null when it cannot be read.
    static std::shared_ptr<Texture2D> CaptureScreen();
    /// A render texture's pixels into a new CPU texture; null when it cannot be read.
    static std::shared_ptr<Texture2D> CaptureTexture(const RenderTexture& texture);
    /// The same, written as PNG files; false with a warning on failure.
    static bool SaveScreen(const std::filesystem::path& file);
    static bool SaveTexture(const RenderTexture& texture, const std::filesystem::path& file);
};

}  // namespace engine
