/*
 * Shortens strands along the finger's path. Action resets the count of falling pieces each frame
 * and passes every strand to Cut, which tests the path against the strand, finds the ribbon point
 * nearest the finger and derives the new length from that point's index. The first Action of a
 * stroke lets strands close to the finger be cut without a crossing; it then sets
 * didIgnoreIntersection, which SetActive(false) clears for the next stroke.
 */
#include "game/tools/tool_cut.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/core/shared_game_state.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/tools/tool_context.h"
#include "game/tools/tool_sounds.h"

namespace salon {

namespace {
// Later frames need a crossing, so the nearest point is searched without a real limit.
constexpr float kCrossingReach = 5.1f;
}  // namespace

void ToolCut::Initialize() {
    scissorsTrailRenderer = engine::GameObject::Find("ScissorsTrailRenderer");
    maxCutoffs = SharedGameState::Instance().numberOfCutoffs;
}

void ToolCut::SetActive(bool active) {
    if (!active) didIgnoreIntersection = false;
}

void ToolCut::Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {
    cutoffs = 0;
    bool cutAny = false;
    // The |= does not short-circuit, so Cut still runs for the remaining strands after one has
    // been cut.
    for (Hair* hair : c->hairs)
        cutAny |= Cut(mousePosition, previousMousePosition, hair, !didIgnoreIntersection);
    if (cutAny && c->toolSounds) c->toolSounds->PlayUniqueSound("scissors_action");
    if (scissorsTrailRenderer)
        scissorsTrailRenderer->transform()->SetPosition(
            {mousePosition.x, mousePosition.y, mousePosition.z + 0.1f});
    didIgnoreIntersection = true;
}

bool ToolCut::PathCrossesStrand(const Hair& hair, glm::vec2 from, glm::vec2 to) {
    for (int s = 0; s < 3; ++s)
        if (segmentsIntersect(hair.p[s], hair.p[s + 1], from, to)) return true;
    return false;
}

int ToolCut::NearestRibbonPoint(const Hair& hair, glm::vec2 finger, float reach) {
    const auto& points = hair.customLineRenderer->m_Points;
    int nearest = -1;
    for (int j = 0; j < static_cast<int>(points.size()); ++j) {
        const float d = glm::distance(glm::vec2(points[j].position), finger);
        // Here reach shrinks to each closer distance found, so the last hit is the nearest; on a
        // tie the lower index, nearer the root, stays.
        if (d < reach) {
            nearest = j;
            reach = d;
        }
    }
    return nearest;
}

// Needs a ribbon with at least one point, since the clamp requires last >= 0; Cut returns early on
// an empty one.
void ToolCut::ResampleGradient(Hair& hair, int nearest) {
    const auto& points = hair.customLineRenderer->m_Points;
    const int last = static_cast<int>(points.size()) - 1;
    const auto colorAt = [&](int index) { return points[std::clamp(index, 0, last)].color; };
    // With nearest 10 the middles come from points 5 (3.3 + 2) and 8 (6.7 + 2) and the tip from
    // 10. Near the root the + 2 can pass the last point, which colorAt clamps.
    const int e = std::max(nearest, 2);
    hair.centerColor1 = colorAt(static_cast<int>(std::floor(0.33f * e + 2.0f)));
    hair.centerColor2 = colorAt(static_cast<int>(std::floor(0.67f * e + 2.0f)));
    hair.tipColor = colorAt(e);
}

bool ToolCut::Cut(glm::vec3 mousePosition, glm::vec3 previousMousePosition, Hair* hair,
                  bool ignoreIntersection) {
    if (hair->isShaved || hair->length <= kMinimumLength) return false;
    const StrandSpace& strand = hair->space();
    const glm::vec2 finger(strand.ToLocal(mousePosition));
    const glm::vec2 previous(strand.ToLocal(previousMousePosition));
    if (!PathCrossesStrand(*hair, previous, finger) && !ignoreIntersection) return false;

    const auto& points = hair->customLineRenderer->m_Points;
    if (points.empty()) return false;
    const int nearest =
        NearestRibbonPoint(*hair, finger, ignoreIntersection ? kTapReach : kCrossingReach);
    if (nearest < 0) return false;
    // The share first: (n · length) / n may round above length, and a cut at the tip would
    // lengthen the strand.
    const float newLength =
        hair->length * (static_cast<float>(nearest + 1) / static_cast<float>(points.size()));

    // Curl may not exceed the new length: a strand of length 1.0 with 20 points, cut at index 9,
    // gets length 0.5, so a curl of 0.8 drops to 0.5.
    if (hair->curlFactor >= newLength) hair->curlFactor = newLength;
    hair->length = std::max(newLength, kMinimumLength);
    hair->tryRemoveAccessoriesAboveIndex(newLength < kMinimumLength ? 0 : nearest);

    // The limit covers only the falling piece and its particles; strands beyond it in the same
    // frame are still shortened.
    if (cutoffs < maxCutoffs) {
        hair->PlayHairCutoffFromIndex(nearest);
        auto& random = engine::Random::Current();
        const float r1 = random.value();
        const float r2 = random.value();
        hair->playParticleSystemAtPosition(
            {mousePosition.x + 0.2f * r1 - 0.1f, mousePosition.y + 0.2f * r2 - 0.1f, 0.0f});
        ++cutoffs;
    }
    // A wet strand's ribbon is darkened by the water, so it keeps its stored gradient.
    if (hair->wetFactor < kDryBelow) ResampleGradient(*hair, nearest);

    hair->UpdateColors();
    hair->limitLength();
    hair->UpdatePositions();
    hair->updateCurlFactor();
    hair->wasGrabbedLastFrame = true;
    return true;
}

}  // namespace salon
