#pragma once
// Bobs its object up and down at random moments, like a head peeking over an edge and ducking
// back: up by Delta along its local y, a pause, down again, a pause, and so on while enabled.
// The scene decides which objects carry it; disabling puts the object back where it started.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace salon {

class HeadPeek : public engine::Component {
  public:
    static constexpr float kShortestPause = 0.5f, kLongestPause = 5.0f;
    static constexpr float kShortestMove = 1.0f, kLongestMove = 4.0f;

    /// Height of the bob in local units.
    float Delta = 0.1f;
    /// Local position when the component was created.
    glm::vec3 initialPosition{0.0f};

    void StartAnimation();
    void StopAnimation();
    void Peek();
    void Dunk();

    ENGINE_COMPONENT_NAME(HeadPeek)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdates() const override { return false; }

  private:
    /// One half of the cycle: `height` along local y after a random pause, then `next`.
    void Move(float height, const char* name, void (HeadPeek::*next)());
};

}  // namespace salon
