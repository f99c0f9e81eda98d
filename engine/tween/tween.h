#pragma once
// Timed moves, scales and rotations of game objects with easing curves, moves of a UI element's
// anchored position, and a plain value tween for anything else. The module steps every tween in the
// Routines phase with the engine's frame time; game code uses the static calls, which act on the
// module of Engine::Current() (the app installs it at start-up; without it the calls log an
// error and do nothing):
//
//   Tween::MoveBy(gameObject(), {0, Delta, 0}, {.time = 2.0f, .delay = 0.5f,
//                 .easeType = EaseType::EaseOutQuad, .isLocal = true, .name = "Peek",
//                 .onComplete = [this] { Dunk(); }});
//
// Targets are held weakly: a tween whose object is destroyed ends without its completion call.
// While the object is inactive its tweens wait. Every tween reads its start value when its delay
// is over, so relative moves chain from wherever the previous one left the object.
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/frame_phase.h"
#include "engine/tween/tween_params.h"
#include "engine/tween/tweener.h"

namespace engine {

class Engine;
class GameObject;
class RectTransform;

class Tween final : public EngineModule {
  public:
    explicit Tween(Engine& engine) : engine_(engine) {}

    /// Adds the module to `engine` unless it has one; returns the module.
    static Tween& Install(Engine& engine);
    /// The module of the current engine, or null when it was not installed. Installing is not
    /// done lazily, as modules may not be added while the engine walks them.
    static Tween* Current();

    /// Moves to `position` (world, or the parent's space with isLocal).
    static void MoveTo(GameObject* target, const glm::vec3& position, TweenParams params = {});
    /// Moves by `amount`: world axes, or with isLocal the object's own axes (its local rotation
    /// applied to `amount`, in the parent's units).
    static void MoveBy(GameObject* target, const glm::vec3& amount, TweenParams params = {});
    /// Moves along a smooth path from the current position through `points` in order, reaching
    /// the last one at the end (world points, or the parent's space with isLocal).
    static void MoveAlongPath(GameObject* target, std::vector<glm::vec3> points,
                              TweenParams params = {});
    /// Local scale to `scale`, or multiplied by `factor` per axis.
    static void ScaleTo(GameObject* target, const glm::vec3& scale, TweenParams params = {});
    static void ScaleBy(GameObject* target, const glm::vec3& factor, TweenParams params = {});
    /// Turns by fractions of a full turn about x, y and z ((0, 0, 0.25) is 90 degrees about z),
    /// on top of the rotation at the start: about the object's own axes with isLocal, else
    /// about the world axes.
    static void RotateBy(GameObject* target, const glm::vec3& turns, TweenParams params = {});
    /// Moves a UI element's anchored position to `position` (canvas units), so the element
    /// stays put relative to its anchors while it travels. The tween belongs to the element's
    /// object for Stop and Count; isLocal has no meaning here. If the RectTransform alone is
    /// removed, the tween runs out without moving anything.
    static void MoveAnchoredPositionTo(RectTransform* target, glm::vec2 position,
                                       TweenParams params = {});
    /// Calls `onUpdate` with the eased value from `from` to `to` every step (ending on `to`).
    /// `owner` (may be null) is what Stop and destruction go by.
    static void ValueTo(GameObject* owner, float from, float to,
                        std::function<void(float)> onUpdate, TweenParams params = {});

    /// Stops the tweens of `target` with that name, leaving the object where it is.
    static void Stop(GameObject* target, std::string_view name);
    /// Stops every tween of `target`.
    static void Stop(GameObject* target);
    /// Stops every tween with that name, whatever its target.
    static void StopByName(std::string_view name);
    static void StopAll();
    /// Tweens of `target` that have not ended (also those still in their delay).
    static int Count(GameObject* target);

    ModuleSlot slot() const override { return ModuleSlot::Tween; }
    void AfterPhase(FramePhase phase) override;
    void OnSceneUnloading(Scene& scene) override;

  private:
    void Add(GameObject* target, TweenParams params, Tweener::Starter starter);
    template <typename Match>
    void StopWhere(Match&& match);
    void StepAll(float dt);

    Engine& engine_;
    std::vector<std::unique_ptr<Tweener>> tweens_;
};

}  // namespace engine
