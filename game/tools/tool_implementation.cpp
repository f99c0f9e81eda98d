/*
 * Gives the tools a shared return to idle and the plane geometry for measuring finger movement and
 * detecting crossings.
 */
#include "game/tools/tool_implementation.h"

#include "game/characters/character_animation.h"
#include "game/core/finger_utils.h"
#include "game/tools/tool_context.h"

namespace salon {

void ToolImplementation::PlayIdleAnimation() const {
    if (c && c->characterAnimation) c->characterAnimation->PlayIdleAnimation();
}

float ToolImplementation::mouseDistance(glm::vec2 mousePosition, glm::vec2 previousMousePosition) {
    return glm::distance(FingerUtils::GetWorldPos(mousePosition),
                         FingerUtils::GetWorldPos(previousMousePosition));
}

// Cross product whose sign tells on which side of the line through pi and pj the point pk lies;
// zero means collinear.
float ToolImplementation::direction(glm::vec2 pi, glm::vec2 pj, glm::vec2 pk) {
    return (pk.x - pi.x) * (pj.y - pi.y) - (pk.y - pi.y) * (pj.x - pi.x);
}

bool ToolImplementation::segmentsIntersect(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec2 p4) {
    float d1 = direction(p3, p4, p1);
    float d2 = direction(p3, p4, p2);
    float d3 = direction(p1, p2, p3);
    float d4 = direction(p1, p2, p4);
    // Each segment's ends must lie strictly on opposite sides of the other. A finger that has not
    // moved gives d1 = d2 = 0, so it crosses nothing.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

}  // namespace salon
