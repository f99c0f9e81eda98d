#pragma once
// Brings the customer in the chair to life: plays the model's clips (the entrance, idle
// variants, blinking, an occasional reaction and one reaction per kind of tool), leans eyes,
// brows, face and head towards the finger (the face and head away from a blow-dryer), and asks
// the customer's voice for the sound of each clip. Added to the model by the character holder;
// the tools call the reactions every frame they act and PlayIdleAnimation when they stop.
//
// Everything but the creation steps waits until the entrance is nearly over (canAnimate).
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/characters/animation_group.h"

namespace engine {
class Animation;
}

namespace salon {

class CharacterSounds;
class FollowAnimation;
class RepeatingAnimation;
class RotationAnimation;

class CharacterAnimation : public engine::Component {
  public:
    /// An idle variant is kept at least this many frames, unless the same one is drawn again.
    static constexpr int kIdleHoldFrames = 180;
    /// Share of the entrance after which the customer starts to live.
    static constexpr float kEnteredAt = 0.95f;
    static constexpr float kIdleCrossFade = 0.8f;
    /// A finger-down lets the next reactions open with their first clip and voice this often.
    static constexpr float kOpeningChance = 0.7f;
    /// Untouched seconds before a blink, counted from the last one.
    static constexpr float kBlinkInterval = 1.5f;
    /// Untouched seconds before the spontaneous "reaction1".
    static constexpr float kReactionInterval = 10.0f;

    std::vector<engine::Ref<FollowAnimation>> animations;
    std::vector<engine::Ref<RotationAnimation>> rotationAnimations;
    /// The blink and the spontaneous reaction, when their clips and objects were found.
    std::vector<engine::Ref<RepeatingAnimation>> repeatingAnimations;
    /// "idle1", "idle2", ... present on the model.
    int numberOfIdleAnimations = 0;
    /// A tool reaction began and no idle has ended it yet.
    bool isPlayingReactionAnimation = false;
    engine::Ref<CharacterSounds> characterSounds;
    bool canAnimate = false;
    /// Re-rolled at each finger-down: whether the next reactions open with their first clip.
    bool canPlayAnimations = false;
    /// Frame of the last change of idle variant.
    int lastIdleTime = -200;
    int lastIdleIndex = 0;

    void PlayHairDryerAnimation();
    void PlayRazorAnimation();
    void PlayShowerAnimation();
    void PlayStyleAnimation();
    void PlayFaceSprayAnimation();
    /// Freezes a random pose of "photo_faces" for the photo; the next idle fades away from it.
    void PlayFaceAnimation();
    /// A touch on the customer with nothing in hand: the spontaneous reaction ("reaction1",
    /// a happy wiggle and its voice) at once, back to idle as it ends. Ignored while a tool
    /// reaction or that reaction itself plays.
    void PlayTouchAnimation();
    void PlayIdleAnimation();
    /// Cross-fades to "idle<idleIndex>"; `queueAnimation` is accepted and ignored.
    void PlayIdleAnimation(int idleIndex, bool queueAnimation);
    /// Draws a variant; a different one only after kIdleHoldFrames frames.
    void PlayRandomIdleAnimation();

    void AddFollowAnimation(const std::string& objectName, float responsiveness, float offsetFactor,
                            float returnFactor, AnimationGroup animationGroup);
    void AddRotationAnimation(const std::string& objectName, float responsiveness,
                              float offsetFactor, float returnFactor,
                              AnimationGroup animationGroup);
    void AddRepeatingAnimation(engine::GameObject* target, std::vector<std::string> animationNames,
                               std::vector<std::string> objectNames, int layer, float weight,
                               bool crossFadeToIdle, float interval, float breakTime);

    void OnFingerDown(int fingerIndex, glm::vec2 fingerPos);
    /// The primary pointer on the plane z = 0.
    glm::vec3 GetMousePosition() const;

    ENGINE_COMPONENT_NAME(CharacterAnimation)
    void Reflect(engine::Archive& archive) override;

  protected:
    /// The creation steps: voice, followers, players, idle count, the entrance's sounds.
    void Awake() override;
    void Start() override;
    /// After the clips posed the model: timers, then the followers on top of the pose.
    void LateUpdate() override;

  private:
    engine::Animation* Player() const;
    bool HasClip(const std::string& name) const;
    engine::GameObject* Part(const std::string& objectName) const;
    void LoadCharacterSounds();
    void CountIdleAnimations();
    /// Waits for the entrance to be nearly over, then starts the first idle and listens.
    engine::Routine EnableAfterEntrance();
    void StopRepeatingAnimations();
    void SetBlowDryInverted(bool inverted);
    /// Keeps the repeating players reset; true on the first call of a reaction (which it
    /// marks as playing), when the model has a player to play it on.
    bool BeginReaction();
    /// The opening clip with its voice, then the main clip queued behind it; without an
    /// opening only the main clip is queued.
    void PlayToolReaction(const char* opening, const char* main);
    void PlayVoice(const std::string& animationName);

    /// The player of "reaction1", which a touch without a tool starts at once.
    engine::Ref<RepeatingAnimation> _spontaneousReaction;
};

}  // namespace salon
