#pragma once
// What a material can sample: a texture of pixels made on the CPU (Texture2D) or one a camera
// renders into (RenderTexture). Sampling settings are plain fields; the GPU copy follows them
// at the next draw.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/instance_counter.h"
#include "engine/render/content_version.h"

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
    /// New whenever the pixels may have changed (Texture2D::Apply, a camera drawing into a
    /// RenderTexture), and unique among all textures (content_version.h).
    std::uint64_t version() const { return version_; }

    /// Textures of every kind in existence (the diagnostics).
    static std::size_t aliveCount() { return InstanceCounter<Texture>::alive(); }

  protected:
    Texture(int width, int height)
        : width_(width), height_(height), version_(NextContentVersion()) {}
    void Touch() { version_ = NextContentVersion(); }

    int width_;
    int height_;

  private:
    std::uint64_t version_;
    [[no_unique_address]] InstanceCounter<Texture> counted_;
};

}  // namespace engine
