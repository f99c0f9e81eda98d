#pragma once
// The razor: trims a little off each strand it touches, once per touch, and takes short
// strands and stubble off completely, so that they are no longer drawn.
#include <string>
#include <vector>

#include "game/tools/tool_implementation.h"

namespace salon {

class Hair;

class ToolRazor : public ToolImplementation {
  public:
    /// How near one of its control points the finger must be to touch a strand.
    static constexpr float kReach = 0.05f;
    /// Strands at least this long (and not shaved) are trimmed; shorter ones are removed.
    static constexpr float kTrimmableLength = 0.08f;
    /// Taken off at the first contact of a touch.
    static constexpr float kTrim = 0.049f;
    /// What a strand trimmed below kTrimmableLength is left with.
    static constexpr float kShortestTrim = 0.07f;
    /// Finger speed (mouseDistance per second) above which a stroke is heard.
    static constexpr float kSoundSpeed = 0.001f;

    std::vector<std::string> soundNames;
    /// The next Action is the first of a use: it is heard even with the finger still.
    bool firstFrame = true;

    void Initialize() override;
    void SetActive(bool active) override;
    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override;
    /// Trims or removes one strand; true when the razor touched it.
    bool Razor(glm::vec3 mousePosition, glm::vec3 previousMousePosition, Hair* hair, float dt);

  private:
    static bool Touches(const Hair& hair, glm::vec3 finger);
    static void Trim(Hair& hair);
    static void Remove(Hair& hair);
    /// Hair bits flying off around `finger` (the strand's local space).
    static void PlayHairParticles(Hair& hair, glm::vec3 finger);
};

}  // namespace salon
