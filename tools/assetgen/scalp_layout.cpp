#include "scalp_layout.h"

#include <cmath>
#include <cstdio>

#include "noise.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

float Radians(float d) {
    return d * kPi / 180.0f;
}
float Degrees(float r) {
    return r * 180.0f / kPi;
}

// The head outline at angle theta (0 at the top, positive towards +x).
glm::vec2 Outline(const HeadShape& head, float thetaDegrees, float scale) {
    const float t = Radians(thetaDegrees);
    return {head.radii.x * scale * std::sin(t), head.radii.y * scale * std::cos(t)};
}

glm::vec2 OutlineNormal(const HeadShape& head, float thetaDegrees) {
    const float t = Radians(thetaDegrees);
    return glm::normalize(glm::vec2(std::sin(t) / head.radii.x, std::cos(t) / head.radii.y));
}

float AngleOf(const glm::vec2& direction) {
    return Degrees(std::atan2(-direction.x, direction.y));
}

class SpotList {
  public:
    explicit SpotList(std::vector<StrandSpot>& spots) : spots_(spots) {}

    void Add(const char* prefix, HairRegion region, const glm::vec2& xy, float z,
             const glm::vec2& growth, float halfWidth) {
        char name[48];
        std::snprintf(name, sizeof name, "%s_%03d", prefix, count_++);
        // A hair's breadth of depth per strand keeps the drawing order stable.
        const float depth = z + 0.00015f * static_cast<float>(spots_.size() % 64);
        spots_.push_back({name, region, glm::vec3(xy, depth), AngleOf(growth), halfWidth});
    }

    // `count` roots along the outline between two angles, scaled into the head by `inset`.
    void AlongOutline(const HeadShape& head, const char* prefix, HairRegion region, int count,
                      float from, float to, float inset, float z, float halfWidth) {
        for (int i = 0; i < count; ++i) {
            const float f =
                count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
            const float jitter = (Hash01(count_, 11) - 0.5f) * (to - from) / count * 0.6f;
            const float theta = from + (to - from) * f + jitter;
            Add(prefix, region, Outline(head, theta, inset), z, OutlineNormal(head, theta),
                halfWidth);
        }
    }

  private:
    std::vector<StrandSpot>& spots_;
    int count_ = 0;
};

}  // namespace

glm::vec2 GrowthDirection(float angle) {
    const float a = Radians(angle);
    return {-std::sin(a), std::cos(a)};
}

namespace {

void LayoutFullHead(const HeadShape& head, float backReach, std::vector<StrandSpot>& spots) {
    const float front = head.radii.z;
    SpotList back(spots);
    back.AlongOutline(head, "hair_back", HairRegion::kBack, 56, -backReach, backReach, 0.86f,
                      -front - 0.04f, 0.07f);

    SpotList crown(spots);
    crown.AlongOutline(head, "hair_crown", HairRegion::kCrown, 40, -82.0f, 82.0f, 0.94f,
                       front + 0.05f, 0.065f);
    crown.AlongOutline(head, "hair_crown", HairRegion::kCrown, 34, -72.0f, 72.0f, 0.8f,
                       front + 0.055f, 0.065f);
    // The top of the scalp between the outline rows and the hairline, none below it on the
    // forehead.
    for (int i = 0; i < 30; ++i) {
        const float theta = -52.0f + 104.0f * Hash01(i, 21);
        const float inset = 0.64f + 0.16f * Hash01(i, 22);
        const glm::vec2 root = Outline(head, theta, inset);
        crown.Add("hair_crown", HairRegion::kCrown, root, front + 0.06f, glm::normalize(root),
                  0.065f);
    }

    SpotList sides(spots);
    // Temples down to the top of the ears, so short sides leave the ears free.
    sides.AlongOutline(head, "hair_side", HairRegion::kSide, 24, -88.0f, -58.0f, 0.96f,
                       front + 0.05f, 0.055f);
    sides.AlongOutline(head, "hair_side", HairRegion::kSide, 24, 58.0f, 88.0f, 0.96f, front + 0.05f,
                       0.055f);

    // Two rows along the hairline over the forehead; they grow up and away from the face.
    SpotList fringe(spots);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 30; ++i) {
            const float f = static_cast<float>(i) / 29.0f;
            const float x = (f - 0.5f) * 0.66f * head.radii.x / 0.42f;
            const float y = 0.62f * head.radii.y - 0.26f * (x / head.radii.x) * (x / head.radii.x) +
                            0.05f * row;
            const glm::vec2 root(x, y);
            const glm::vec2 growth = glm::normalize(root - glm::vec2(0.0f, -0.15f));
            fringe.Add("hair_fringe", HairRegion::kFringe, root, front + 0.08f + 0.005f * row,
                       growth, 0.055f);
        }
    }
}

// Hair round the back and over the ears, a few wisps on top: as many strands as a full head,
// so every tool has as much to work on.
void LayoutBaldCrown(const HeadShape& head, float backReach, float bald,
                     std::vector<StrandSpot>& spots) {
    const float front = head.radii.z;
    SpotList back(spots);
    for (float side : {-1.0f, 1.0f})
        back.AlongOutline(head, "hair_back", HairRegion::kBack, 28, side * bald, side * backReach,
                          0.86f, -front - 0.04f, 0.07f);

    SpotList crown(spots);
    crown.AlongOutline(head, "hair_crown", HairRegion::kCrown, 5, -14.0f, 14.0f, 0.9f,
                       front + 0.05f, 0.05f);

    SpotList sides(spots);
    for (int row = 0; row < 3; ++row) {
        const float inset = 1.0f - 0.07f * static_cast<float>(row);
        for (float side : {-1.0f, 1.0f})
            sides.AlongOutline(head, "hair_side", HairRegion::kSide, 25, side * (bald - 4.0f),
                               side * 100.0f, inset, front + 0.05f + 0.004f * row, 0.06f);
    }
}

}  // namespace

std::vector<StrandSpot> LayoutHeadHair(const HeadShape& head, float backReach, float baldCrown) {
    std::vector<StrandSpot> spots;
    if (baldCrown > 0.0f)
        LayoutBaldCrown(head, backReach, baldCrown, spots);
    else
        LayoutFullHead(head, backReach, spots);
    return spots;
}

std::vector<StrandSpot> LayoutBeard(const HeadShape& head) {
    std::vector<StrandSpot> spots;
    SpotList beard(spots);
    const float z = head.radii.z + 0.065f;
    beard.AlongOutline(head, "beard", HairRegion::kBeard, 30, 108.0f, 252.0f, 0.95f, z, 0.05f);
    beard.AlongOutline(head, "beard", HairRegion::kBeard, 26, 122.0f, 238.0f, 0.84f, z + 0.003f,
                       0.05f);
    // The chin row stays below the mouth so the smile shows.
    beard.AlongOutline(head, "beard", HairRegion::kBeard, 12, 155.0f, 205.0f, 0.8f, z + 0.006f,
                       0.05f);
    return spots;
}

std::vector<StrandSpot> LayoutMustache(const HeadShape& head) {
    std::vector<StrandSpot> spots;
    SpotList mustache(spots);
    const float y = -0.36f * head.radii.y;
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 8; ++i) {
            const float x = side * (0.012f + 0.016f * static_cast<float>(i));
            const glm::vec2 growth = glm::normalize(glm::vec2(side * 0.75f, -0.65f));
            mustache.Add("mustache", HairRegion::kMustache, glm::vec2(x, y - 0.004f * i),
                         head.radii.z + 0.08f, growth, 0.04f);
        }
    }
    return spots;
}

}  // namespace assetgen
