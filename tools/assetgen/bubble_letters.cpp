/*
 * Turns words into pen lines, runs of points joined by straight segments, and finds the point on
 * them nearest to a given place. LayOutWord looks up a character's strokes with Find, tilts and
 * shifts them into position, and appends them to the caller's list with their bounds filled in by
 * Extent. NearestPen relies on those bounds to skip lines, so points that are moved later need
 * Extent run again.
 */
#include "bubble_letters.h"

#include <cmath>
#include <cstdio>
#include <glm/gtc/constants.hpp>

namespace assetgen {
namespace {

// Strokes are in the letter's own units: baseline at y = 0, small letters about 1 high, tall ones
// up to 1.62. `advance` is the width without the gap to the next letter.
struct Letter {
    float advance;
    std::vector<std::vector<glm::vec2>> lines;
};

std::vector<glm::vec2> Run(glm::vec2 from, glm::vec2 to) {
    return {from, to};
}

// From `fromDegrees` to `toDegrees` (either way round), 0 = +x, counter-clockwise.
std::vector<glm::vec2> Arc(glm::vec2 centre, glm::vec2 radii, float fromDegrees, float toDegrees) {
    // About one segment per 8 degrees, and at least 4 for short arcs. A full 360 gives 45 segments
    // and 46 points, the last on top of the first, so the ring closes.
    const int steps = std::max(4, static_cast<int>(std::abs(toDegrees - fromDegrees) / 8.0f));
    std::vector<glm::vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(fromDegrees + (toDegrees - fromDegrees) * i / steps);
        points.push_back(centre + radii * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

const Letter* Find(char c) {
    // Strokes join where their ends coincide: the upper arc of the S ends at (0.47, 0.78), just
    // where the lower one starts. The letters are static, so returned pointers stay valid.
    static const Letter S{1.0f,
                          {Arc({0.47f, 1.12f}, {0.36f, 0.34f}, 25.0f, 270.0f),
                           Arc({0.47f, 0.4f}, {0.42f, 0.38f}, 90.0f, -155.0f)}};
    static const Letter t{
        0.8f,
        {Run({0.28f, 1.5f}, {0.28f, 0.32f}), Arc({0.58f, 0.32f}, {0.3f, 0.3f}, 180.0f, 300.0f),
         Run({0.04f, 1.0f}, {0.56f, 1.0f})}};
    static const Letter r{
        0.85f,
        {Run({0.15f, 1.0f}, {0.15f, 0.0f}), Arc({0.6f, 0.52f}, {0.45f, 0.45f}, 180.0f, 70.0f)}};
    static const Letter a{
        1.25f,
        {Arc({0.5f, 0.5f}, {0.48f, 0.52f}, 0.0f, 360.0f), Run({0.98f, 1.0f}, {0.98f, 0.0f})}};
    static const Letter n{
        1.12f,
        {Run({0.15f, 1.0f}, {0.15f, 0.0f}), Arc({0.55f, 0.52f}, {0.4f, 0.46f}, 180.0f, 0.0f),
         Run({0.95f, 0.52f}, {0.95f, 0.0f})}};
    static const Letter d{
        1.25f,
        {Arc({0.5f, 0.5f}, {0.48f, 0.52f}, 0.0f, 360.0f), Run({0.98f, 1.62f}, {0.98f, 0.0f})}};
    static const Letter l{
        0.62f,
        {Run({0.2f, 1.62f}, {0.2f, 0.28f}), Arc({0.47f, 0.28f}, {0.27f, 0.28f}, 180.0f, 300.0f)}};
    static const Letter o{1.1f, {Arc({0.52f, 0.5f}, {0.5f, 0.52f}, 0.0f, 360.0f)}};
    switch (c) {
        case 'S':
            return &S;
        case 't':
            return &t;
        case 'r':
            return &r;
        case 'a':
            return &a;
        case 'n':
            return &n;
        case 'd':
            return &d;
        case 'l':
            return &l;
        case 'o':
            return &o;
        default:
            return nullptr;
    }
}

constexpr float kLetterGap = 0.24f;

}  // namespace

float LayOutWord(const std::string& text, glm::vec2 origin, int word, std::vector<PenLine>& out) {
    float x = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Letter* letter = Find(text[i]);
        if (!letter) {
            std::fprintf(stderr, "assetgen: no bubble letter for '%c'\n", text[i]);
            // An unknown character takes no width but still counts in `i`, so the letters after it
            // hop the other way.
            continue;
        }
        // Every other letter hops and leans the other way.
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        const float lean = glm::radians(4.0f * sign);
        const glm::vec2 lift(0.0f, 0.07f * sign);
        const glm::vec2 pivot(letter->advance * 0.5f, 0.5f);
        for (const auto& line : letter->lines) {
            PenLine pen;
            pen.word = word;
            for (glm::vec2 p : line) {
                const glm::vec2 q = p - pivot;
                const glm::vec2 turned(q.x * std::cos(lean) - q.y * std::sin(lean),
                                       q.x * std::sin(lean) + q.y * std::cos(lean));
                pen.points.push_back(origin + glm::vec2(x, 0.0f) + pivot + turned + lift);
            }
            // Must come before the move below, which takes the points out of `pen`.
            Extent({pen}, pen.low, pen.high);
            out.push_back(std::move(pen));
        }
        x += letter->advance + kLetterGap;
    }
    // The gap after the last letter is not part of the width: "St" gives 1 + 0.24 + 0.8 = 2.04.
    return x - kLetterGap;
}

void Extent(const std::vector<PenLine>& lines, glm::vec2& low, glm::vec2& high) {
    low = glm::vec2(1e9f);
    high = glm::vec2(-1e9f);
    for (const PenLine& line : lines)
        for (glm::vec2 p : line.points) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
}

PenHit NearestPen(const std::vector<PenLine>& lines, glm::vec2 p) {
    PenHit hit;
    for (const PenLine& line : lines) {
        // How far p lies outside the line's box, zero within it. No point of the line can be
        // nearer, so a box (0.3, 0.4) away, distance 0.5, is skipped once a hit at 0.5 or less is
        // known.
        const glm::vec2 outside = glm::max(glm::max(line.low - p, p - line.high), glm::vec2(0.0f));
        if (glm::length(outside) >= hit.distance) continue;
        for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
            const glm::vec2 a = line.points[i], ab = line.points[i + 1] - a;
            const float len2 = glm::dot(ab, ab);
            // Clamping keeps the nearest point on the segment; two equal points would mean
            // dividing by zero, so t is then 0.
            const float t = len2 > 0.0f ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            const glm::vec2 q = a + ab * t;
            const float d = glm::length(p - q);
            if (d < hit.distance) hit = {d, q, line.word};
        }
    }
    return hit;
}

}  // namespace assetgen
