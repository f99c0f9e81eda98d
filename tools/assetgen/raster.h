#pragma once
// Small straight-alpha grey canvases for procedural textures. A Stroke collects one
// anti-aliased line as coverage (the largest dab wins, so overlapping dabs do not thicken
// the line); the Raster composites whole strokes over what is already drawn.
#include <vector>

#include "engine/core/color.h"

namespace assetgen {

class Stroke {
  public:
    Stroke(int width, int height);
    void Clear();
    /// A soft disc at (x, y) in pixels, `radius` in pixels, shade 0 (black) .. 1 (white).
    /// Dabs never touch the outermost pixel ring, so cells packed side by side keep a
    /// transparent seam between them. `strength` scales the dab's coverage (fading ends).
    void Dab(float x, float y, float radius, float shade, float strength = 1.0f);

    int width() const { return width_; }
    int height() const { return height_; }
    float coverage(int x, int y) const { return coverage_[y * width_ + x]; }
    float shade(int x, int y) const { return shade_[y * width_ + x]; }

  private:
    int width_, height_;
    std::vector<float> coverage_;
    std::vector<float> shade_;
};

class Raster {
  public:
    Raster(int width, int height);
    /// Porter-Duff "over" of the stroke, its coverage scaled by `opacity`.
    void Composite(const Stroke& stroke, float opacity);

    int width() const { return width_; }
    int height() const { return height_; }
    float alpha(int x, int y) const { return alpha_[y * width_ + x]; }
    /// Grey texel; transparent texels keep a light grey so filtering shows no dark fringe.
    engine::Color32 Texel(int x, int y) const;

  private:
    int width_, height_;
    std::vector<float> alpha_;
    std::vector<float> shade_;
};

/// Copies `raster` into a bottom-up RGBA image of `imageWidth` at (x0, y0).
void Blit(const Raster& raster, std::vector<engine::Color32>& image, int imageWidth, int x0,
          int y0);

}  // namespace assetgen
