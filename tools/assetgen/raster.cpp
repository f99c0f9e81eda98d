/*
 * Draws soft grey lines into float buffers and turns them into 8-bit texels. Dabs gather in a
 * Stroke, Composite lays the finished stroke over a Raster, and Blit copies the result into a
 * larger image. A Stroke that is used again needs Clear first, or its old dabs are composited once
 * more.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Stroke::Stroke(int width, int height)
    : width_(width),
      height_(height),
      coverage_(width * height, 0.0f),
      shade_(width * height, 0.0f) {}

void Stroke::Clear() {
    std::fill(coverage_.begin(), coverage_.end(), 0.0f);
    std::fill(shade_.begin(), shade_.end(), 0.0f);
}

void Stroke::Dab(float x, float y, float radius, float shade, float strength) {
    const int x0 = std::max(1, static_cast<int>(std::floor(x - radius - 1.0f)));
    const int x1 = std::min(width_ - 2, static_cast<int>(std::ceil(x + radius + 1.0f)));
    const int y0 = std::max(1, static_cast<int>(std::floor(y - radius - 1.0f)));
    const int y1 = std::min(height_ - 2, static_cast<int>(std::ceil(y + radius + 1.0f)));
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            const float d = std::hypot(px + 0.5f - x, py + 0.5f - y);
            // With radius 2 and full strength, coverage is 1 up to a distance of 1.5, 0.5 at 2 and
            // 0 from 2.5 on.
            const float c = std::clamp(radius + 0.5f - d, 0.0f, 1.0f) * strength;
            const int i = py * width_ + px;
            if (c > coverage_[i]) {
                coverage_[i] = c;
                shade_[i] = shade;
            }
        }
    }
}

Raster::Raster(int width, int height)
    : width_(width), height_(height), alpha_(width * height, 0.0f), shade_(width * height, 0.8f) {}

void Raster::Composite(const Stroke& stroke, float opacity) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // The stroke is read at the raster's own coordinates without a bounds check, so both
            // need the same size.
            const float a = stroke.coverage(x, y) * opacity;
            if (a <= 0.0f) continue;
            const int i = y * width_ + x;
            const float under = alpha_[i] * (1.0f - a);
            const float out = a + under;
            // Weighting by alpha keeps the shade unpremultiplied; out is above 0 because a is.
            // Half coverage over half alpha gives under 0.25 and out 0.75.
            shade_[i] = (stroke.shade(x, y) * a + shade_[i] * under) / out;
            alpha_[i] = out;
        }
    }
}

engine::Color32 Raster::Texel(int x, int y) const {
    const int i = y * width_ + x;
    const auto grey =
        static_cast<std::uint8_t>(std::lround(std::clamp(shade_[i], 0.0f, 1.0f) * 255.0f));
    const auto a =
        static_cast<std::uint8_t>(std::lround(std::clamp(alpha_[i], 0.0f, 1.0f) * 255.0f));
    return {grey, grey, grey, a};
}

void Blit(const Raster& raster, std::vector<engine::Color32>& image, int imageWidth, int x0,
          int y0) {
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            image[(y0 + y) * imageWidth + x0 + x] = raster.Texel(x, y);
}

}  // namespace assetgen
