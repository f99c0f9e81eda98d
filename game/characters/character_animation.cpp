/*
 * Drives a character model: parts that follow the finger, blinks and spontaneous reactions, idle
 * variants and reactions to tools. Awake builds the helpers, Start launches the wait for the
 * entrance clip, and canAnimate then lets LateUpdate and the reaction methods act. Razor, shower,
 * style and face spray share isPlayingReactionAnimation, which blocks a further reaction until
 * PlayIdleAnimation clears it. Each finger press redraws canPlayAnimations, which decides whether
 * such a reaction gets its opening.
 */
#include "game/characters/character_animation.h"

#include "engine/anim/animation.h"
#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/audio/sound_manager.h"
#include "game/characters/character_sounds.h"
#include "game/characters/follow_animation.h"
#include "game/characters/repeating_animation.h"
#include "game/characters/rotation_animation.h"
#include "game/core/finger_utils.h"
#include "game/core/game_object_utils.h"
#include "game/core/shared_game_state.h"

namespace salon {

namespace {
// Bounds the search in CountIdleAnimations, which otherwise ends at the first missing clip.
constexpr int kMostIdleVariants = 998;
constexpr float kOpeningFade = 0.3f;
constexpr float kQueuedFade = 0.2f;
constexpr float kBlowDryFade = 0.5f;
constexpr float kBlowDrySpeed = 2.0f;

/// The follower on `part`, or null (and a warning) when there is no such part.
template <typename Follower>
Follower* AddFollower(engine::GameObject* part, const std::string& objectName, float responsiveness,
                      float offsetFactor, float returnFactor, AnimationGroup animationGroup) {
    if (!part) {
        engine::Log::Warning("could not find: " + objectName);
        return nullptr;
    }
    auto* follower = part->AddComponent<Follower>();
    follower->responsiveness = responsiveness;
    follower->offsetFactor = offsetFactor;
    follower->returnFactor = returnFactor;
    follower->animationGroup = animationGroup;
    return follower;
}

int FrameNumber() {
    return static_cast<int>(engine::Time::Current().frameCount());
}
}  // namespace

engine::Animation* CharacterAnimation::Player() const {
    return GetComponent<engine::Animation>();
}

// A model without an Animation counts as having no clips, so callers need no check of their own.
bool CharacterAnimation::HasClip(const std::string& name) const {
    engine::Animation* player = Player();
    return player && player->GetState(name);
}

// Under the model, not the whole scene: the shower on the table has a "head" of its own.
engine::GameObject* CharacterAnimation::Part(const std::string& objectName) const {
    return GameObjectUtils::findChildNamed(objectName, gameObject());
}

// The sounds load first because each repeating player is handed characterSounds while it is being
// built, and the entrance voice needs them too. A part that is not found costs only a warning and
// its follower, so a model may lack some of them.
void CharacterAnimation::Awake() {
    LoadCharacterSounds();
    AddFollowAnimation("l_eyeball", 0.4f, 0.02f, 0.8f, kAnimationGroupAlways);
    AddFollowAnimation("r_eyeball", 0.4f, 0.02f, 0.8f, kAnimationGroupAlways);
    AddFollowAnimation("face", 0.2f, 0.02f, 0.95f, kAnimationGroupBlowDry);
    AddFollowAnimation("head", 0.2f, 0.03f, 0.95f, kAnimationGroupBlowDry);
    AddFollowAnimation("r_eyebrow", 0.2f, 0.01f, 0.95f, kAnimationGroupBlowDry);
    AddFollowAnimation("l_eyebrow", 0.2f, 0.01f, 0.95f, kAnimationGroupBlowDry);
    // The head carries two followers, this one and the FollowAnimation added above; they are kept
    // in separate lists and LateUpdate runs both.
    AddRotationAnimation("head", 0.1f, 0.03f, 0.95f, kAnimationGroupBlowDry);

    // After the part names come layer, weight, cross-fade to idle, interval and break time: the
    // blink gets layer 5, half weight and no fade back to idle.
    AddRepeatingAnimation(gameObject(), {"blink"},
                          {"l_eyeball", "l_eyebrow", "l_over_eye", "l_under_eye", "r_eyeball",
                           "r_eyebrow", "r_over_eye", "r_under_eye"},
                          5, 0.5f, false, kBlinkInterval, 0.6f);
    // The reaction's player is listed only if it initialized. Comparing sizes tells whether it
    // was: with the blink listed the size must grow from 1 to 2. Taking back() unchecked could
    // pick the blink instead, or read an empty list.
    const std::size_t blinkers = repeatingAnimations.size();
    AddRepeatingAnimation(gameObject(), {"reaction1"}, {}, 0, 0.5f, true, kReactionInterval, 0.8f);
    if (repeatingAnimations.size() > blinkers) _spontaneousReaction = repeatingAnimations.back();

    CountIdleAnimations();
    PlayVoice("enter");
    SoundManager::SharedInstance().PlaySoundClip("Sounds/customer_enters");
}

void CharacterAnimation::Start() {
    // Routines start once the component is live, which it is not yet while it awakes.
    StartRoutine(EnableAfterEntrance());
}

void CharacterAnimation::LoadCharacterSounds() {
    const std::string path =
        "Characters/" + SharedGameState::Instance().currentCharacterName + "_Sounds";
    // Without this prefab characterSounds stays unset and PlayVoice does nothing; the character
    // still animates.
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) return;
    if (engine::GameObject* voice = engine::Instantiate(*prefab))
        characterSounds = voice->GetComponent<CharacterSounds>();
}

void CharacterAnimation::AddFollowAnimation(const std::string& objectName, float responsiveness,
                                            float offsetFactor, float returnFactor,
                                            AnimationGroup animationGroup) {
    if (auto* follower = AddFollower<FollowAnimation>(Part(objectName), objectName, responsiveness,
                                                      offsetFactor, returnFactor, animationGroup))
        animations.emplace_back(follower);
}

void CharacterAnimation::AddRotationAnimation(const std::string& objectName, float responsiveness,
                                              float offsetFactor, float returnFactor,
                                              AnimationGroup animationGroup) {
    if (auto* follower =
            AddFollower<RotationAnimation>(Part(objectName), objectName, responsiveness,
                                           offsetFactor, returnFactor, animationGroup))
        rotationAnimations.emplace_back(follower);
}

void CharacterAnimation::AddRepeatingAnimation(engine::GameObject* target,
                                               std::vector<std::string> animationNames,
                                               std::vector<std::string> objectNames, int layer,
                                               float weight, bool crossFadeToIdle, float interval,
                                               float breakTime) {
    auto* player = target->AddComponent<RepeatingAnimation>();
    player->animationNames = std::move(animationNames);
    player->objectNames = std::move(objectNames);
    player->layer = layer;
    player->weight = weight;
    player->shouldCrossFadeToIdle = crossFadeToIdle;
    player->interval = interval;
    player->normalizedBreakTime = breakTime;
    // The settings are in place before Initialize runs. A player that reports failure stays on the
    // object but out of the list, so LateUpdate does not poll it.
    player->Initialize();
    player->characterSounds = characterSounds;
    if (player->initializationOk) repeatingAnimations.emplace_back(player);
}

// Probes idle1, idle2 and so on up to the first gap: with idle1, idle2 and idle4 the count is 2
// and idle4 is left out. Without idle1 the count is 0.
void CharacterAnimation::CountIdleAnimations() {
    for (int n = 1; n <= kMostIdleVariants; ++n)
        if (!HasClip("idle" + std::to_string(n))) {
            numberOfIdleAnimations = n - 1;
            return;
        }
    numberOfIdleAnimations = kMostIdleVariants;
}

engine::Routine CharacterAnimation::EnableAfterEntrance() {
    // A model without an entrance has nothing to wait for and lives at once.
    for (;;) {
        // The wait comes before the test, so the flags below are set at the end of a frame at the
        // earliest. Player and state are fetched again after it, so no raw pointer is kept from
        // one frame to the next.
        co_await engine::WaitForEndOfFrame();
        engine::Animation* player = Player();
        engine::AnimationState* enter = player ? player->GetState("enter") : nullptr;
        if (!enter || enter->normalizedTime() >= kEnteredAt) break;
    }
    if (engine::Animation* player = Player()) {
        if (HasClip("idle1")) player->CrossFade("idle1", kIdleCrossFade);
    }
    canAnimate = true;
    // Reactions before the first press get their opening. The listener is added only now, so
    // presses during the entrance have no influence on this flag.
    canPlayAnimations = true;
    if (engine::Input* input = engine::Input::Current())
        Listen(input->fingerDown,
               [this](int finger, glm::vec2 position) { OnFingerDown(finger, position); });
}

// One draw serves the whole press: it decides on the opening and its voice, and on whether
// PlayFaceAnimation may act. If kOpeningChance were 0.3, draws above 0.7 would pass, about three
// in ten.
void CharacterAnimation::OnFingerDown(int, glm::vec2) {
    canPlayAnimations = engine::Random::Current().value() > 1.0f - kOpeningChance;
}

glm::vec3 CharacterAnimation::GetMousePosition() const {
    engine::Input* input = engine::Input::Current();
    return input ? FingerUtils::GetWorldPos(input->pointerPosition()) : glm::vec3(0.0f);
}

void CharacterAnimation::LateUpdate() {
    if (!canAnimate) return;
    const float dt = engine::Time::Current().smoothDeltaTime();
    engine::Input* input = engine::Input::Current();
    const bool fingerDown = input && input->primaryPointerHeld();
    // The followers run without a finger too; they then get the origin as the point and fingerDown
    // as false.
    const glm::vec3 point = fingerDown ? GetMousePosition() : glm::vec3(0.0f);

    // Polled before the frame-time test below, so a slow frame holds back the followers but not
    // these players. A finished one leads to PlayIdleAnimation, which stops all repeating players
    // and clears the reaction flag.
    for (const auto& player : repeatingAnimations)
        if (player && player->checkAnimationDidFinish(dt)) PlayIdleAnimation();

    // A hitch (or a first frame) would throw the followers far past their mark.
    if (dt > 0.1f || dt < 0.001f) return;
    for (const auto& follower : animations)
        if (follower) follower->follow(point, fingerDown, dt);
    for (const auto& follower : rotationAnimations)
        if (follower) follower->follow(point, fingerDown, dt);
}

void CharacterAnimation::StopRepeatingAnimations() {
    for (const auto& player : repeatingAnimations)
        if (player) player->stopAnimation();
}

// The eyeballs were added with kAnimationGroupAlways, so they are left out and keep their
// direction.
void CharacterAnimation::SetBlowDryInverted(bool inverted) {
    for (const auto& follower : animations)
        if (follower && follower->animationGroup == kAnimationGroupBlowDry)
            follower->isInverted = inverted;
    for (const auto& follower : rotationAnimations)
        if (follower && follower->animationGroup == kAnimationGroupBlowDry)
            follower->isInverted = inverted;
}

void CharacterAnimation::PlayVoice(const std::string& animationName) {
    if (characterSounds) characterSounds->PlaySoundForAnimation(animationName);
}

// Lets one reaction through until PlayIdleAnimation clears the flag, so a tool that calls again
// and again starts its clips once. A true result also promises that Player() is not null, which
// the callers rely on. The flag is set even when there is no player.
bool CharacterAnimation::BeginReaction() {
    if (!canAnimate) return false;
    // Neither a blink nor the spontaneous reaction breaks in while a tool acts.
    StopRepeatingAnimations();
    if (isPlayingReactionAnimation) return false;
    isPlayingReactionAnimation = true;
    return Player() != nullptr;
}

// The voice belongs to the opening, so a reaction without one is silent. The main clip is queued
// in both cases.
void CharacterAnimation::PlayToolReaction(const char* opening, const char* main) {
    if (!BeginReaction()) return;
    engine::Animation* player = Player();
    if (canPlayAnimations) {
        PlayVoice(opening);
        player->CrossFade(opening, kOpeningFade);
    }
    player->CrossFadeQueued(main, kQueuedFade);
}

void CharacterAnimation::PlayRazorAnimation() {
    PlayToolReaction("razor_start", "razor");
}

void CharacterAnimation::PlayShowerAnimation() {
    PlayToolReaction("shower_start", "shower");
}

void CharacterAnimation::PlayStyleAnimation() {
    PlayToolReaction("style_start", "style");
}

void CharacterAnimation::PlayFaceSprayAnimation() {
    // Handled apart because PlayToolReaction would queue the main clip rather than fade to it
    // directly.
    if (!canPlayAnimations) {
        // Without its opening the spray cuts straight to the squint.
        if (BeginReaction()) Player()->CrossFade("face_spray", kQueuedFade);
        return;
    }
    PlayToolReaction("face_spray_start", "face_spray");
}

// Goes around BeginReaction, so it neither sets the reaction flag nor is held back by it. The
// followers turn away even if the model has no "blowdry" clip, and stay inverted until
// PlayIdleAnimation turns them back.
void CharacterAnimation::PlayHairDryerAnimation() {
    if (!canAnimate) return;
    StopRepeatingAnimations();
    SetBlowDryInverted(true);
    engine::Animation* player = Player();
    if (engine::AnimationState* blowdry = player ? player->GetState("blowdry") : nullptr) {
        blowdry->speed = kBlowDrySpeed;
        player->CrossFade("blowdry", kBlowDryFade);
    }
}

// Shows one random still pose. The time is set after Play, so starting the clip cannot move it,
// and speed 0 holds it there: a draw of 0.25 freezes the pose a quarter of the way through.
void CharacterAnimation::PlayFaceAnimation() {
    if (!canAnimate || !canPlayAnimations) return;
    engine::Animation* player = Player();
    engine::AnimationState* faces = player ? player->GetState("photo_faces") : nullptr;
    if (!faces) return;
    player->Play("photo_faces");
    faces->SetNormalizedTime(engine::Random::Current().value());
    faces->speed = 0.0f;
}

// A touch brings the spontaneous reaction forward and has no clip of its own. It is ignored while
// that reaction or a tool's is running, so repeated taps do not restart it.
void CharacterAnimation::PlayTouchAnimation() {
    if (!canAnimate || isPlayingReactionAnimation || !_spontaneousReaction ||
        _spontaneousReaction->isPlaying)
        return;
    _spontaneousReaction->PlayNow();
}

// The way back from tool reactions and the dryer: it undoes the inversion and lets BeginReaction
// accept the next tool.
void CharacterAnimation::PlayIdleAnimation() {
    if (!canAnimate) return;
    StopRepeatingAnimations();
    SetBlowDryInverted(false);
    PlayRandomIdleAnimation();
    isPlayingReactionAnimation = false;
}

// Keeps the last variant for kIdleHoldFrames frames, so calls close together do not flip between
// idles. Supposing a hold of 30 and variant 2 drawn at frame 100, a draw of 3 at frame 120 still
// plays 2, while at frame 130 it plays 3.
void CharacterAnimation::PlayRandomIdleAnimation() {
    // With no idle counted this still asks for idle1, since the range must hold at least one
    // number.
    const int count = numberOfIdleAnimations > 0 ? numberOfIdleAnimations : 1;
    int idleIndex = engine::Random::Current().Range(1, count + 1);
    const int frame = FrameNumber();
    // Drawing the same variant again restarts the hold from this frame; a draw that was overruled
    // does not.
    if (idleIndex == lastIdleIndex)
        lastIdleTime = frame;
    else if (frame < lastIdleTime + kIdleHoldFrames)
        idleIndex = lastIdleIndex;
    else
        lastIdleTime = frame;
    lastIdleIndex = idleIndex;
    PlayIdleAnimation(idleIndex, false);
}

// The second parameter is unnamed and has no effect.
void CharacterAnimation::PlayIdleAnimation(int idleIndex, bool) {
    if (engine::Animation* player = Player())
        player->CrossFade("idle" + std::to_string(idleIndex), kIdleCrossFade);
}

// The follower and player lists and the sounds are not passed through; Awake builds them.
void CharacterAnimation::Reflect(engine::Archive& a) {
    a.Field("numberOfIdleAnimations", numberOfIdleAnimations);
    a.Field("isPlayingReactionAnimation", isPlayingReactionAnimation);
    a.Field("canAnimate", canAnimate);
    a.Field("canPlayAnimations", canPlayAnimations);
    a.Field("lastIdleTime", lastIdleTime);
    a.Field("lastIdleIndex", lastIdleIndex);
}

}  // namespace salon
