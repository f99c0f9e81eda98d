#pragma once
// One running tween: waits out its delay, reads its start value from the target, then sets an
// eased value every step until its time is up. Tween (tween.h) owns and steps these.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/tween_params.h"

namespace engine {

class Tweener {
  public:
    /// Sets the value for eased fraction `e` (1 at the end; may leave 0..1 for overshooting
    /// curves). `transform` is the target's, or null for a tween without a target.
    using Setter = std::function<void(Transform* transform, float e)>;
    /// Reads the start value once the delay is over and returns the setter built from it.
    using Starter = std::function<Setter(Transform* transform)>;

    enum class Status { Running, Finished, TargetGone };

    /// `target` may be null only for a tween that needs none (a value tween without owner).
    Tweener(GameObject* target, TweenParams params, Starter starter);

    /// Advances by `dt` seconds. A tween whose target is inactive waits; one whose target was
    /// destroyed (or is being destroyed) reports TargetGone and sets nothing.
    Status Step(float dt);

    GameObject* target() const { return target_.get(); }
    bool hadTarget() const { return hadTarget_; }
    const std::string& name() const { return params_.name; }
    const std::function<void()>& onComplete() const { return params_.onComplete; }

    /// Stopped tweens are skipped and dropped at the end of the step that sees them.
    bool stopped() const { return stopped_; }
    void MarkStopped() { stopped_ = true; }

  private:
    void ApplyCycleFraction(Transform* transform, float t);

    Ref<GameObject> target_;
    bool hadTarget_;
    TweenParams params_;
    Starter starter_;
    Setter setter_;
    double elapsed_ = 0.0;  // double keeps ten steps of 0.1 f from adding up short of 1 s
    bool forward_ = true;
    bool stopped_ = false;
};

}  // namespace engine
