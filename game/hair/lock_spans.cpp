#include "game/hair/lock_spans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/texture_2d.h"

namespace salon {

namespace {

constexpr int kColumns = 32;
constexpr int kRows = 8;
constexpr float kRowHeight = 0.125f;

struct Spans {
    const engine::Texture2D* atlas = nullptr;
    std::uint64_t version = 0;
    int points = 0;
    // kColumns * kRows cells of `points` each; shared with the ribbons trimmed to them.
    std::shared_ptr<std::vector<LockSpan>> spans;
};

/// The span of cell (column, row) that texels drawn between heights va and vb reach.
LockSpan SpanOf(const engine::Texture2D& atlas, int column, int row, float va, float vb) {
    const int w = atlas.width(), h = atlas.height();
    const std::vector<engine::Color32>& pixels = atlas.GetPixels32();
    const float cell = static_cast<float>(w) / kColumns;
    const int x0 = static_cast<int>(std::lround(column * cell));
    const float v0 = 1.0f - kRowHeight * static_cast<float>(row + 1);
    // Bilinear filtering reads the texel rows and columns on either side of a sample, and
    // past the cell's edges (wrapped, as a repeating texture reads them).
    const int y0 = static_cast<int>(std::floor((v0 + va) * h - 0.5f));
    const int y1 = static_cast<int>(std::floor((v0 + vb) * h - 0.5f)) + 1;
    float lo = 1.0f, hi = 0.0f;
    for (int x = x0 - 1; x <= x0 + static_cast<int>(cell); ++x) {
        const int column0 = ((x % w) + w) % w;
        bool drawn = false;
        for (int y = y0; y <= y1 && !drawn; ++y)
            drawn = pixels[static_cast<std::size_t>(((y % h) + h) % h) * w + column0].a > 0;
        if (!drawn) continue;
        lo = std::min(lo, (static_cast<float>(x - x0) - 0.5f) / cell);
        hi = std::max(hi, (static_cast<float>(x - x0) + 1.5f) / cell);
    }
    if (hi <= lo) return {0.5f - 0.5f / cell, 0.5f + 0.5f / cell};  // nothing drawn there
    return {std::max(lo, 0.0f), std::min(hi, 1.0f)};
}

void Measure(Spans& s) {
    const int n = s.points;
    s.spans =
        std::make_shared<std::vector<LockSpan>>(static_cast<std::size_t>(kColumns * kRows * n));
    const float step = kRowHeight / static_cast<float>(n - 1);
    for (int cell = 0; cell < kColumns * kRows; ++cell)
        for (int i = 0; i < n; ++i) {
            // A point's vertices bound the segments on both sides of it.
            const float va = step * static_cast<float>(std::max(i - 1, 0));
            const float vb = step * static_cast<float>(std::min(i + 1, n - 1));
            (*s.spans)[static_cast<std::size_t>(cell * n + i)] =
                SpanOf(*s.atlas, cell % kColumns, cell / kColumns, va, vb);
        }
}

}  // namespace

const LockSpan* LockSpansOf(const engine::Texture2D* atlas, int frame, int points) {
    return SharedLockSpansOf(atlas, frame, points).get();
}

std::shared_ptr<const LockSpan> SharedLockSpansOf(const engine::Texture2D* atlas, int frame,
                                                  int points) {
    if (!atlas || points < 2 || frame < 0) return nullptr;
    if (atlas->GetPixels32().size() !=
        static_cast<std::size_t>(atlas->width()) * static_cast<std::size_t>(atlas->height()))
        return nullptr;
    static std::vector<Spans> measured;
    auto it = std::find_if(measured.begin(), measured.end(), [&](const Spans& s) {
        return s.atlas == atlas && s.version == atlas->version() && s.points == points;
    });
    if (it == measured.end()) {
        // A new version of the same atlas replaces what was measured for it.
        std::erase_if(measured, [&](const Spans& s) {
            return s.atlas == atlas && s.version != atlas->version();
        });
        measured.push_back({atlas, atlas->version(), points, {}});
        it = measured.end() - 1;
        Measure(*it);
    }
    const int cell = (frame % kColumns) + kColumns * ((frame / kColumns) % kRows);
    return {it->spans, it->spans->data() + static_cast<std::size_t>(cell * points)};
}

}  // namespace salon
