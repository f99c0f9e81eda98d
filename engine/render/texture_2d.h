#pragma once
// A texture whose pixels live on the CPU: made at run time (SetPixel / SetPixels, then
// Apply) or read from a PNG. Pixel (0, 0) is the lower left corner, the row order GL and the
// texture coordinates (v upward) use; PNG files are flipped on the way in and out.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace engine {

class Texture2D : public Texture {
  public:
    /// Transparent black pixels. Sizes below 1 become 1.
    Texture2D(int width, int height, bool mipmaps = false);

    bool mipmaps() const { return mipmaps_; }

    /// Coordinates are clamped to the texture.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    /// Row by row from the bottom; a wrong count is logged and ignored.
    void SetPixels32(const std::vector<Color32>& pixels);
    void SetPixels(const std::vector<Color>& pixels);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    /// Discards the pixels.
    void Reinitialize(int width, int height);
    /// Sends the pixels to the GPU at the next draw that samples this texture (a new version).
    void Apply();

    /// Null with a warning when the file is missing or not an image.
    static std::shared_ptr<Texture2D> LoadPNG(const std::filesystem::path& file);
    /// Writes the pixels (not only the applied ones); false with a warning on failure.
    bool SavePNG(const std::filesystem::path& file) const;
    /// Registers the ".png" loader with Resources, for Texture2D and Texture.
    static void RegisterLoader();

  private:
    bool InRange(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    std::vector<Color32> pixels_;
    bool mipmaps_;
};

}  // namespace engine
