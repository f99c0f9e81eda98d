#pragma once
// What a material can sample: a texture of pixels made on the CPU (Texture2D) or one a camera
// renders into (RenderTexture). Sampling settings are plain fields; the GPU copy follows them
// at the next draw.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture : public std::enable_shared_from_this<Texture> {
  public:
    virtual ~Texture() = default;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    /// Pixels.
    int width() const { return width_; }
    int height() const { return height_; }

  protected:
    Texture(int width, int height) : width_(width), height_(height) {}

    int width_;
    int height_;
};

}  // namespace engine
