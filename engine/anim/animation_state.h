#pragma once
// The playback state of one clip on one Animation: where it is in time, how fast it runs, how
// much it counts in the blend, and which objects it may move. Reached through
// Animation::GetState(name) or animation["name"]; lives as long as its clip is on the player.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"

namespace engine {

class Transform;

class AnimationState {
  public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    /// Multiplies the frame time; negative plays backwards, 0 holds the pose.
    float speed = 1.0f;
    /// Seconds into the clip. Keeps counting past the length for looping clips.
    float time = 0.0f;
    /// States on higher layers take their weight first; lower layers share what is left.
    int layer = 0;
    /// Share of the blend, 0..1 (Play sets 1, fades move it).
    float weight = 0.0f;
    /// Advances and poses while true. Stopping clears it.
    bool enabled = false;
    WrapMode wrapMode;

    const std::string& name() const { return name_; }
    AnimationClip* clip() const { return clip_.get(); }
    float length() const { return clip_->length; }
    /// time / length: 0 at the start, 1 after one play-through.
    float normalizedTime() const;
    void SetNormalizedTime(float normalized);

    /// Limits this state to `mix` (and with `recursive` everything below it); several calls add
    /// up. Without any, the state moves every object its clip names.
    void AddMixingTransform(Transform* mix, bool recursive = true);
    void RemoveMixingTransform(Transform* mix);
    /// Whether this state may move `target`.
    bool Moves(const Transform* target) const;

  private:
    friend class Animation;
    friend class AnimationPose;

    /// The clip time to sample, after wrapping.
    float SampleTime() const;
    /// At or past the end in the direction of `speed` (for clips that end).
    bool AtEnd() const;
    /// Seconds of frame time until the current play-through ends (a loop's current cycle);
    /// 0 once a clip that ends is at its end, infinite at speed 0.
    float SecondsLeftInPlay() const;
    /// A looping clip began a new cycle in the last advance.
    bool WrappedInLastStep() const;
    /// Moves `weight` towards `target` so that it arrives in `seconds`.
    void FadeTo(float target, float seconds, bool stopWhenFaded);

    struct Mix {
        Ref<Transform> transform;
        bool recursive;
    };

    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    std::vector<Mix> mixing_;
    std::vector<int> curveTargets_;  // per clip curve: index into the player's targets
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;  // weight per second; 0 = not fading
    bool stopWhenFaded_ = false;
    float previousTime_ = 0.0f;  // time before the last advance, to see a loop wrap
};

}  // namespace engine
