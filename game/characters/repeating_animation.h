#pragma once
// Replays a list of the model's clips in turn on a timer that counts only while the screen is
// untouched: the customer's blink, and the occasional spontaneous reaction. The character
// animation steps it each frame and, when a play that returns to idle has gone far enough,
// picks an idle again.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animation;
}

namespace salon {

class CharacterSounds;

class RepeatingAnimation : public engine::Component {
  public:
    static constexpr float kCrossFade = 0.3f;

    /// Clips played in turn.
    std::vector<std::string> animationNames;
    /// Objects below the model the clips are limited to (with their children); empty means
    /// the whole model.
    std::vector<std::string> objectNames;
    bool isPlaying = false;
    int layer = 0;
    float weight = 1.0f;
    /// Seconds counted towards the next play.
    float timePassed = 0.0f;
    float timeForNextAnimation = 0.0f;
    /// The clip to play next, or playing now.
    int currentIndex = 0;
    /// When a play ends, the owner returns to idle.
    bool shouldCrossFadeToIdle = false;
    /// Share of the clip (0..1) after which a play counts as finished.
    float normalizedBreakTime = 1.0f;
    /// Seconds of untouched time between plays.
    float interval = 0.0f;
    /// Every clip and object was found.
    bool initializationOk = false;
    engine::Ref<CharacterSounds> characterSounds;

    /// Checks the clips and objects and gives the clips their layer, weight and limits.
    void Initialize();
    /// One frame of `dt` seconds; true when a play just ended and the owner should idle.
    bool checkAnimationDidFinish(float dt);
    /// Restarts the timer. A clip already running is left to finish.
    void stopAnimation();
    /// Plays the current clip at once, as if its time had come.
    void PlayNow();

    ENGINE_COMPONENT_NAME(RepeatingAnimation)
    void Reflect(engine::Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }

  private:
    engine::Animation* Player() const;
};

}  // namespace salon
