#include "hair_atlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"
#include "raster.h"

namespace assetgen {
namespace {

constexpr float kTau = 6.2831853f;
constexpr int kCellWidth = kHairAtlasSize / kHairAtlasColumns;
constexpr int kFibres = 7;

// One hair lock across a cell: where fibre k sits (0..1 across the cell) and how bright it
// is at t (0 root .. 1 tip). Curl and frizz frames differ only in these two rules.
struct LockShape {
    float curl = 0.0f;   // 0..1
    float frizz = 0.0f;  // 0..1
    int frame = 0;

    // Full from the root to the middle, then narrowing to a soft, rounded tip.
    static float Taper(float t) {
        const float u = std::clamp((t - 0.45f) / 0.53f, 0.0f, 1.0f);
        return 1.0f - 0.7f * u * u * (3.0f - 2.0f * u);
    }

    float Phase(float t) const { return kTau * (1.0f + 5.0f * curl) * t; }

    float Centre(float t) const {
        const float amplitude = 0.30f * curl * (1.0f - 0.3f * t);
        return 0.5f + amplitude * std::sin(Phase(t));
    }

    float Across(int k, float t) const {
        const float slot = (static_cast<float>(k) - (kFibres - 1) * 0.5f) / ((kFibres - 1) * 0.5f);
        const float spread = 0.32f * (1.0f - 0.5f * curl) * Taper(t) * (1.0f + 1.5f * frizz * t);
        const float kink = frizz * (0.10f * ValueNoise(frame * 31 + k, t * (6.0f + 10.0f * frizz)) +
                                    0.025f * std::sin(kTau * 22.0f * t + k));
        return std::clamp(Centre(t) + slot * spread + kink, 0.06f, 0.94f);
    }

    // Lighter on the near side of each coil, lighter towards the tips, alternating fibres
    // a little darker so the lock reads as many hairs.
    float Shade(int k, float t) const {
        const float coil = 0.18f * curl * std::cos(Phase(t));
        const float fibre = (k % 2 == 0) ? 0.0f : -0.12f;
        const float centreGlow = 0.08f * (1.0f - std::abs(static_cast<float>(k) - 3.0f) / 3.0f);
        return std::clamp(0.80f + 0.12f * t + coil + fibre + centreGlow, 0.35f, 1.0f);
    }

    float Opacity(float t) const {
        const float tipFade = 1.0f - std::clamp((t - 0.9f) / 0.08f, 0.0f, 1.0f);
        const float rootFade = std::clamp(t / 0.08f, 0.0f, 1.0f);  // blends into the scalp
        return rootFade * tipFade * (1.0f - 0.35f * frizz * t);
    }
};

// Dabs along a curve x(t) so that neighbouring dabs are half a pixel apart.
template <typename X, typename Radius, typename Shade, typename Strength>
void DrawCurve(Stroke& stroke, float t0, float t1, X x, Radius radius, Shade shade,
               Strength strength) {
    const float height = static_cast<float>(stroke.height());
    const float width = static_cast<float>(stroke.width());
    const int steps = static_cast<int>((t1 - t0) * height * 2.0f * 3.0f) + 2;
    for (int i = 0; i <= steps; ++i) {
        const float t = t0 + (t1 - t0) * static_cast<float>(i) / static_cast<float>(steps);
        stroke.Dab(x(t) * width, 1.0f + t * (height - 3.0f), radius(t), shade(t), strength(t));
    }
}

Raster DrawLock(const LockShape& lock) {
    Raster cell(kCellWidth, kHairAtlasFrameHeight);
    Stroke stroke(kCellWidth, kHairAtlasFrameHeight);
    const float tipEnd = 0.98f;

    // The body of the lock first, so gaps between fibres are never see-through.
    DrawCurve(
        stroke, 0.0f, tipEnd, [&](float t) { return lock.Centre(t); },
        [&](float t) {
            return kCellWidth * 0.36f * (1.0f - 0.45f * lock.curl) * LockShape::Taper(t);
        },
        [&](float t) { return 0.72f + 0.1f * t; }, [&](float t) { return lock.Opacity(t); });
    cell.Composite(stroke, 0.85f - 0.4f * lock.frizz);

    for (int k = 0; k < kFibres; ++k) {
        stroke.Clear();
        DrawCurve(
            stroke, 0.0f, tipEnd, [&](float t) { return lock.Across(k, t); },
            [&](float t) { return 0.5f + 0.75f * LockShape::Taper(t); },
            [&](float t) { return lock.Shade(k, t); }, [&](float t) { return lock.Opacity(t); });
        cell.Composite(stroke, 1.0f);
    }

    // Frizz throws loose hairs out of the lock towards the tip.
    const int flyaways = static_cast<int>(9.0f * lock.frizz);
    for (int k = 0; k < flyaways; ++k) {
        stroke.Clear();
        const float start = 0.3f + 0.55f * Hash01(lock.frame, 100 + k);
        const float side = Hash01(lock.frame, 200 + k) < 0.5f ? -1.0f : 1.0f;
        const float reach = 0.25f + 0.2f * Hash01(lock.frame, 300 + k);
        const float span = 0.12f + 0.12f * Hash01(lock.frame, 400 + k);
        DrawCurve(
            stroke, start, std::min(start + span, tipEnd),
            [&](float t) {
                const float u = (t - start) / span;
                return std::clamp(lock.Centre(t) + side * reach * u * (0.6f + 0.4f * u), 0.05f,
                                  0.95f);
            },
            [](float) { return 0.7f; }, [](float) { return 0.92f; },
            [&](float t) { return 1.0f - (t - start) / span * 0.7f; });
        cell.Composite(stroke, 0.8f);
    }

    return cell;
}

// Stubble grows from dots (frame 0, fresh from the clipper) to short bristles (frame 8 on).
Raster DrawStubble(int frame) {
    Raster cell(kCellWidth, kStubbleStripHeight);
    Stroke stroke(kCellWidth, kStubbleStripHeight);
    const float growth = std::min(1.0f, static_cast<float>(frame) / 8.0f);
    const int bristles = 9;
    for (int k = 0; k < bristles; ++k) {
        stroke.Clear();
        const float x = (1.5f + static_cast<float>(k) * (kCellWidth - 3.0f) / (bristles - 1)) +
                        (Hash01(frame, k) - 0.5f) * 1.5f;
        const float lean = (Hash01(frame + 50, k) - 0.5f) * 3.0f * growth;
        const float top =
            2.5f + growth * (kStubbleStripHeight - 6.0f) * (0.7f + 0.3f * Hash01(frame + 90, k));
        const int steps = static_cast<int>(top * 2.0f) + 2;
        for (int i = 0; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            stroke.Dab(x + lean * f, 1.5f + f * top, 1.2f - 0.4f * f, 0.75f + 0.2f * f);
        }
        cell.Composite(stroke, 0.95f);
    }
    return cell;
}

}  // namespace

void WriteHairAtlas(AssetWriter& out) {
    std::vector<engine::Color32> image(kHairAtlasSize * kHairAtlasSize,
                                       engine::Color32{204, 204, 204, 0});
    for (int frame = 0; frame < 128; ++frame) {
        LockShape lock;
        lock.frame = frame;
        if (frame < 64)
            lock.curl = static_cast<float>(frame) / 63.0f;
        else
            lock.frizz = static_cast<float>(frame - 64) / 63.0f;
        const int column = frame % kHairAtlasColumns;
        const int row = frame / kHairAtlasColumns;
        // Row 0 sits at the top: v from 0.875 to 1.0.
        const int bottom = kHairAtlasSize - (row + 1) * kHairAtlasFrameHeight;
        Blit(DrawLock(lock), image, kHairAtlasSize, column * kCellWidth, bottom);
    }
    for (int frame = 0; frame < kHairAtlasColumns; ++frame)
        Blit(DrawStubble(frame), image, kHairAtlasSize, frame * kCellWidth, 0);
    image[0] = engine::Color32{0, 0, 0, 0};

    out.Png("Hair/HairAtlas.png", kHairAtlasSize, kHairAtlasSize, image);
    out.Json("Hair/HairAtlas.mat",
             {{"shader", "Unlit/Transparent"},
              {"color", {1.0, 1.0, 1.0, 1.0}},
              {"texture", "Hair/HairAtlas"},
              {"renderQueue", 3000}},
             2);
}

}  // namespace assetgen
