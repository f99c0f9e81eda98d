#include "game/tools/tool_cut.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "game/core/character_holder.h"
#include "game/core/shared_game_state.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/tools/tool_sounds.h"

namespace salon {

namespace {
constexpr float kShortestCuttable = 0.1f;
constexpr float kTapRadius = 0.1f;
constexpr float kCrossingRadius = 5.1f;  // in practice unlimited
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
    for (Hair* hair : c->hairs)
        if (Cut(mousePosition, previousMousePosition, *hair, !didIgnoreIntersection)) cutAny = true;
    if (cutAny && c->toolSounds) c->toolSounds->PlayUniqueSound("scissors_action");
    if (auto* trail = scissorsTrailRenderer.get())
        trail->transform()->SetPosition({mousePosition.x, mousePosition.y, mousePosition.z + 0.1f});
    didIgnoreIntersection = true;
}

bool ToolCut::Cut(glm::vec3 mousePosition, glm::vec3 previousMousePosition, Hair& hair,
                  bool ignoreIntersection) {
    if (hair.isShaved || hair.length <= kShortestCuttable) return false;
    engine::Transform* t = hair.transform();
    const glm::vec2 m(t->InverseTransformPoint(mousePosition));
    const glm::vec2 q(t->InverseTransformPoint(previousMousePosition));

    bool crossed = false;
    for (int s = 0; s < 3 && !crossed; ++s) crossed = segmentsIntersect(hair.p[s], hair.p[s + 1], q, m);
    if (!crossed && !ignoreIntersection) return false;

    CustomLineRenderer* ribbon = hair.customLineRenderer;
    const int n = hair.lengthOfLineRenderer;
    if (!ribbon || ribbon->m_Points.empty() || n <= 0) return false;
    const float step = hair.length / static_cast<float>(n);
    float radius = ignoreIntersection ? kTapRadius : kCrossingRadius;
    float sum = 0.0f, newLength = 0.0f;
    int nearest = -1;
    for (int j = 0; j < n; ++j) {
        sum += step;
        float d = glm::distance(glm::vec2(ribbon->m_Points[j].position), m);
        if (d < radius) {
            nearest = j;
            newLength = sum;
            radius = d;
        }
    }
    if (nearest < 0) return false;

    if (hair.curlFactor >= newLength) hair.curlFactor = newLength;
    hair.length = newLength;
    if (newLength < kShortestCuttable) {
        hair.RemoveShampoo();
        hair.length = kShortestCuttable;
        hair.tryRemoveAccessoriesAboveIndex(0);
    } else {
        hair.tryRemoveAccessoriesAboveIndex(nearest);
    }

    if (cutoffs < maxCutoffs) {
        hair.PlayHairCutoffFromIndex(nearest);
        auto& random = engine::Random::Current();
        float r1 = random.value(), r2 = random.value();
        hair.playParticleSystemAtPosition(
            {mousePosition.x + 0.2f * r1 - 0.1f, mousePosition.y + 0.2f * r2 - 0.1f, 0.0f});
        ++cutoffs;
    }

    // A dry strand keeps the colours that were visible; a wet one shows darkened colours.
    if (hair.wetFactor < 0.01f) {
        const int e = std::max(nearest, 2);
        auto colorAt = [&](int i) { return ribbon->m_Points[std::min(i, n - 1)].color; };
        hair.centerColor1 = colorAt(static_cast<int>(std::floor(0.33f * e + 2)));
        hair.centerColor2 = colorAt(static_cast<int>(std::floor(0.67f * e + 2)));
        hair.tipColor = colorAt(e);
    }
    hair.UpdateColors();
    hair.limitLength();
    hair.UpdatePositions();
    hair.updateCurlFactor();
    hair.wasGrabbedLastFrame = true;
    return true;
}

}  // namespace salon
