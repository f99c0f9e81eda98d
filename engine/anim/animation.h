#pragma once
// The animation player of one object: holds clips by name, one AnimationState each, and poses
// the objects the clips name (paths below this object) once a frame in the Animation phase,
// after routines and tweens and before LateUpdate, so followers add their offsets on top.
//
//   Animation* anim = model->GetComponent<Animation>();
//   anim->CrossFade("idle1", 0.8f);
//   anim->CrossFadeQueued("razor", 0.2f);      // starts as the playing clip ends
//   (*anim)["blink"]->AddMixingTransform(eyes->transform());
//   if ((*anim)["enter"]->normalizedTime() > 0.95f) ...
//
// Layers: the states of the highest layer take their weight first, lower layers share what is
// left (animation_pose.h). Play, CrossFade and the queue act on the caller's layer only, unless
// asked with PlayMode::StopAll.
//
// A clip that plays once stops at its end, keeping its last pose and reading normalizedTime 1
// until it is played again; Stop rewinds to 0. A missing clip name is a warning and nothing
// plays; a missing target object is skipped.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_pose.h"
#include "engine/anim/animation_state.h"
#include "engine/core/component.h"

namespace engine {

class AnimationClip;

enum class PlayMode {
    StopSameLayer,  ///< the other states of the clip's layer stop (or fade out)
    StopAll,        ///< every other state stops (or fades out)
};

enum class QueueMode {
    CompleteOthers,  ///< waits until the states it would stop are finishing (see CrossFadeQueued)
    PlayNow,         ///< starts at once from the beginning
};

class Animation final : public Component {
  public:
    /// Plays the default clip whenever the player is enabled (a loaded player: once its fields
    /// are read). Default true.
    bool playAutomatically = true;

    Animation();
    ~Animation() override;

    /// Adds `clip` under `name` (the clip's own name when empty). A clip already there under
    /// that name is replaced and its state (with any pointer to it) goes. Null is ignored.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    /// The clip under `name`, or null.
    AnimationClip* GetClip(std::string_view name) const;

    /// The default clip (played by Play() and playAutomatically), or null.
    AnimationClip* clip() const;
    /// Adds `clip` and makes it the default.
    void SetClip(std::shared_ptr<AnimationClip> clip);

    /// Starts the default clip at full weight at once. False when there is none.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    /// Starts `name` at full weight at once, stopping the others `mode` names. A state that is
    /// already playing goes on from where it is. False (and a warning) for an unknown name.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    /// Fades `name` in over `fadeLength` seconds and the others `mode` names out (they stop
    /// when faded). A state that is not playing starts from the beginning.
    void CrossFade(std::string_view name, float fadeLength = 0.3f,
                   PlayMode mode = PlayMode::StopSameLayer);
    /// CrossFade once the states it would fade out are finishing: when each is within
    /// `fadeLength` of the end of its current play-through (a looping clip at the end of its
    /// current cycle), so the fade ends as they do. Requests wait in order; Play, CrossFade and
    /// Stop on the same layer drop them. The queued state starts from the beginning. Returns
    /// the state, or null for an unknown name.
    AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                    QueueMode queue = QueueMode::CompleteOthers,
                                    PlayMode mode = PlayMode::StopSameLayer);
    /// CrossFadeQueued without a fade.
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                               PlayMode mode = PlayMode::StopSameLayer);

    /// Stops and rewinds every state and drops every queued request.
    void Stop();
    /// The same for one state.
    void Stop(std::string_view name);

    bool IsPlaying(std::string_view name) const;
    /// Whether any state is playing.
    bool isPlaying() const;
    /// The state of the clip under `name`, or null. Valid while the clip stays on the player.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }

    /// One frame of `dt` seconds: starts queued states that are due, moves time and fades on,
    /// poses the targets. The engine's animation module calls this; tests may too.
    void Step(float dt);

    ENGINE_COMPONENT_NAME(Animation)
    /// "clips": resource paths of the clips; "clip": the default clip's path (added too when
    /// not in "clips"); "playAutomatically". A path that does not load is a warning.
    void Reflect(Archive& archive) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdates() const override { return false; }

  private:
    struct Queued {
        AnimationState* state;
        float fadeLength;
        PlayMode mode;
    };

    AnimationState* FindOrWarn(std::string_view name, const char* what) const;
    /// Whether `other` is among the states `state` with `mode` stops.
    static bool InScope(const AnimationState& state, PlayMode mode, const AnimationState& other);
    void DropQueued(const AnimationState& state, PlayMode mode);
    /// Enables `state` (from the start when it was not playing, or when `rewind`) and looks
    /// again for targets that are missing.
    void Begin(AnimationState& state, bool rewind);
    void Bind(AnimationState& state);
    void StartFade(AnimationState& state, float fadeLength, PlayMode mode, bool rewind);
    void StopState(AnimationState& state);
    bool QueuedIsDue(std::size_t index) const;
    void StartDueQueued();
    void Advance(AnimationState& state, float dt);
    void PoseTargets();
    void FinishEnded();
    void LoadClipFiles();
    void Unregister();

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<Queued> queue_;
    std::vector<AnimationState*> posing_;  // scratch, kept to spare a per-frame allocation
    AnimationPose pose_;
    std::string defaultClip_;             // name of the default clip's state
    std::string defaultClipPath_;         // as read from a file
    std::vector<std::string> clipPaths_;  // as read from a file
    bool registered_ = false;
};

}  // namespace engine
