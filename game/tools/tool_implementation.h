#pragma once
// A tool's behaviour on the customer. The holder calls Action once per frame of a touch on
// the customer with world positions on the plane z = 0, and SetActive(false) when the touch
// ends or the tool changes; behaviours put themselves to work inside Action.
#include <glm/glm.hpp>

namespace salon {

class ToolContext;

class ToolImplementation {
  public:
    virtual ~ToolImplementation() = default;

    /// What the behaviour acts on (the character holder); set right after Initialize, so
    /// Initialize must not use it.
    ToolContext* c = nullptr;

    virtual void Initialize() {}
    virtual void SetActive(bool active) {}
    virtual void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) {}

    /// Returns the customer to an idle, when there is one to return.
    void PlayIdleAnimation() const;

    /// Both read as screen positions and taken to the plane z = 0: grows with the finger's
    /// speed, but is not a distance in world units.
    static float mouseDistance(glm::vec2 mousePosition, glm::vec2 previousMousePosition);
    static float direction(glm::vec2 pi, glm::vec2 pj, glm::vec2 pk);
    /// Strict crossing: touching or collinear segments do not intersect.
    static bool segmentsIntersect(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec2 p4);
};

}  // namespace salon
