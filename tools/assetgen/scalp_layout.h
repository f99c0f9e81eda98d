#pragma once
// Where the hair objects of a customer sit: roots on the scalp, beard line and upper lip,
// each turned about z so that its local +y points the way the hair grows out. Positions are
// in the head object's space (origin at the head's centre). Objects come in drawing order:
// back hair first, the fringe last, so nearer strands are drawn over farther ones.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "customer_look.h"

namespace assetgen {

enum class HairRegion { kBack, kCrown, kSide, kFringe, kBeard, kMustache };

struct StrandSpot {
    std::string name;  // unique object name, which presets refer to
    HairRegion region;
    glm::vec3 position;  // head space
    float angle;         // degrees about z; 0 means growing straight up
    float halfWidth;     // ribbon half-width
};

/// `backReach`: how far round from the top (degrees) the back hair grows; long hair needs
/// more of it below the ears. `baldCrown` (degrees from the top, 0 for none) leaves the top
/// of the head bare.
std::vector<StrandSpot> LayoutHeadHair(const HeadShape& head, float backReach, float baldCrown);
std::vector<StrandSpot> LayoutBeard(const HeadShape& head);
std::vector<StrandSpot> LayoutMustache(const HeadShape& head);

/// The world direction local +y takes for an object turned by `angle` degrees about z.
glm::vec2 GrowthDirection(float angle);

}  // namespace assetgen
