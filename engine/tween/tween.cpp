/*
 * Animates game objects over time as an engine module. Each static call finds the module and adds
 * a Tweener with a starter: a function that reads the object's state when it runs and returns a
 * setter, which then applies a fraction e of the change. The whole list is stepped once a frame,
 * after the Routines phase. Stopping a tween only marks it; StepAll erases the marked ones after
 * its walk, so tweens can be stopped while the list is being walked.
 */
#include "engine/tween/tween.h"

#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween_path.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

template <typename Vec>
Vec Lerp(const Vec& a, const Vec& b, float e) {
    // This form lands exactly on b at e = 1.
    return a * (1.0f - e) + b * e;
}

glm::vec3 ReadPosition(const Transform* t, bool isLocal) {
    return isLocal ? t->localPosition() : t->position();
}

void WritePosition(Transform* t, bool isLocal, const glm::vec3& p) {
    if (isLocal)
        t->SetLocalPosition(p);
    else
        t->SetPosition(p);
}

// Same axis order as Transform's Euler angles; one angle-axis per axis so that turns of a
// whole revolution or more stay what they say.
glm::quat TurnRotation(const glm::vec3& turns) {
    // `turns` counts revolutions, so 0.25 is 90 degrees. In the product below the rightmost factor
    // acts first: z, then x, then y.
    glm::vec3 r = turns * (2.0f * std::numbers::pi_v<float>);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

Tweener::Setter PositionSetter(const glm::vec3& from, const glm::vec3& to, bool isLocal) {
    // Everything is captured by value, because the setter outlives the call that made it.
    return [from, to, isLocal](Transform* t, float e) {
        WritePosition(t, isLocal, Lerp(from, to, e));
    };
}

Tween* ModuleFor(const char* what) {
    Tween* module = Tween::Current();
    // Callers need no message of their own: they return on null, and the reason is already logged.
    if (!module) Log::Error(std::string("Tween::") + what + ": Tween::Install was not called");
    return module;
}

Tween* ModuleFor(const char* what, GameObject* target) {
    // The target is checked before the module, so a null target gives this warning whether or not
    // the module is installed.
    if (target) return ModuleFor(what);
    Log::Warning(std::string("Tween::") + what + ": no target object, nothing moves");
    return nullptr;
}

}  // namespace

Tween& Tween::Install(Engine& engine) {
    // A second call returns the module already there, so an engine keeps one list of tweens.
    if (Tween* existing = engine.GetModule<Tween>()) return *existing;
    return *static_cast<Tween*>(engine.AddModule(std::make_unique<Tween>(engine)));
}

Tween* Tween::Current() {
    // HasCurrent is asked first, so the Stop calls and Count do nothing when no engine is current.
    return Engine::HasCurrent() ? Engine::Current().GetModule<Tween>() : nullptr;
}

void Tween::Add(GameObject* target, TweenParams params, Tweener::Starter starter) {
    // Each Tweener is allocated by itself, so its address holds when the vector grows; StepAll
    // relies on this while completion calls add tweens.
    tweens_.push_back(std::make_unique<Tweener>(target, std::move(params), std::move(starter)));
}

void Tween::MoveTo(GameObject* target, const glm::vec3& position, TweenParams params) {
    Tween* module = ModuleFor("MoveTo", target);
    if (!module) return;
    // Read before params is moved into Add; the starter needs its own copy.
    bool isLocal = params.isLocal;
    module->Add(target, std::move(params), [position, isLocal](Transform* t) {
        return PositionSetter(ReadPosition(t, isLocal), position, isLocal);
    });
}

void Tween::MoveBy(GameObject* target, const glm::vec3& amount, TweenParams params) {
    Tween* module = ModuleFor("MoveBy", target);
    if (!module) return;
    bool isLocal = params.isLocal;
    module->Add(target, std::move(params), [amount, isLocal](Transform* t) {
        glm::vec3 from = ReadPosition(t, isLocal);
        // A local amount follows the object's own axes as they point at the start: after a quarter
        // turn about y, (1, 0, 0) moves it by (0, 0, -1). Later turns do not bend the path.
        glm::vec3 offset = isLocal ? t->localRotation() * amount : amount;
        return PositionSetter(from, from + offset, isLocal);
    });
}

void Tween::MoveAlongPath(GameObject* target, std::vector<glm::vec3> points, TweenParams params) {
    Tween* module = ModuleFor("MoveAlongPath", target);
    if (!module) return;
    bool isLocal = params.isLocal;
    module->Add(target, std::move(params), [points = std::move(points), isLocal](Transform* t) {
        std::vector<glm::vec3> through;
        through.reserve(points.size() + 1);
        // The path begins where the object is, so callers list only the points ahead.
        through.push_back(ReadPosition(t, isLocal));
        through.insert(through.end(), points.begin(), points.end());
        // Held by shared_ptr, so copies of the setter share one path.
        auto path = std::make_shared<TweenPath>(std::move(through));
        return Tweener::Setter([path, isLocal](Transform* t, float e) {
            WritePosition(t, isLocal, path->Evaluate(e));
        });
    });
}

void Tween::ScaleTo(GameObject* target, const glm::vec3& scale, TweenParams params) {
    Tween* module = ModuleFor("ScaleTo", target);
    if (!module) return;
    module->Add(target, std::move(params), [scale](Transform* t) {
        glm::vec3 from = t->localScale();
        return Tweener::Setter(
            [from, scale](Transform* t, float e) { t->SetLocalScale(Lerp(from, scale, e)); });
    });
}

void Tween::ScaleBy(GameObject* target, const glm::vec3& factor, TweenParams params) {
    Tween* module = ModuleFor("ScaleBy", target);
    if (!module) return;
    module->Add(target, std::move(params), [factor](Transform* t) {
        // The end is fixed from the scale at the start: factor 2 on 1.5 goes to 3, whatever else
        // changes the scale meanwhile.
        glm::vec3 from = t->localScale(), to = from * factor;
        return Tweener::Setter(
            [from, to](Transform* t, float e) { t->SetLocalScale(Lerp(from, to, e)); });
    });
}

void Tween::RotateBy(GameObject* target, const glm::vec3& turns, TweenParams params) {
    Tween* module = ModuleFor("RotateBy", target);
    if (!module) return;
    bool isLocal = params.isLocal;
    module->Add(target, std::move(params), [turns, isLocal](Transform* t) {
        if (isLocal) {
            glm::quat from = t->localRotation();
            return Tweener::Setter([from, turns](Transform* t, float e) {
                // The part turn is built anew from the starting rotation at each step, so rounding
                // does not add up and whole revolutions are kept: 2 turns at e = 0.25 is half a
                // revolution. Multiplying on the right turns about the object's own axes.
                t->SetLocalRotation(from * TurnRotation(turns * e));
            });
        }
        glm::quat from = t->rotation();
        return Tweener::Setter([from, turns](Transform* t, float e) {
            // On the left the turn is about the fixed world axes instead.
            t->SetRotation(TurnRotation(turns * e) * from);
        });
    });
}

void Tween::MoveAnchoredPositionTo(RectTransform* target, glm::vec2 position, TweenParams params) {
    // A null rect leaves `go` null, so ModuleFor logs it like any missing target.
    GameObject* go = target ? target->gameObject() : nullptr;
    Tween* module = ModuleFor("MoveAnchoredPositionTo", go);
    if (!module) return;
    Ref<RectTransform> rect(target);
    module->Add(go, std::move(params), [rect, position](Transform*) {
        // The Ref is tested here and again in the setter, as the component may be gone by then;
        // `position` merely fills in for a start that cannot be read.
        const glm::vec2 from = rect ? rect->anchoredPosition() : position;
        return Tweener::Setter([rect, from, position](Transform*, float e) {
            if (RectTransform* rt = rect.get()) rt->SetAnchoredPosition(Lerp(from, position, e));
        });
    });
}

void Tween::ValueTo(GameObject* owner, float from, float to, std::function<void(float)> onUpdate,
                    TweenParams params) {
    // Calling an empty std::function would throw in the middle of a frame, so it is turned away
    // here.
    if (!onUpdate) {
        Log::Warning("Tween::ValueTo: no update call, nothing to tween");
        return;
    }
    // The form without a target check: a null owner is allowed.
    Tween* module = ModuleFor("ValueTo");
    if (!module) return;
    module->Add(owner, std::move(params), [from, to, onUpdate = std::move(onUpdate)](Transform*) {
        return Tweener::Setter([from, to, onUpdate](Transform*, float e) {
            // from + (to - from) can miss `to` by a rounding error, so the end is passed as given.
            onUpdate(e >= 1.0f ? to : from + (to - from) * e);
        });
    });
}

template <typename Match>
void Tween::StopWhere(Match&& match) {
    // Only marks, which leaves the vector's size and order alone, so a completion call may stop
    // tweens during StepAll's walk.
    for (auto& tw : tweens_)
        if (!tw->stopped() && match(*tw)) tw->MarkStopped();
}

void Tween::Stop(GameObject* target, std::string_view name) {
    Tween* module = Current();
    // A null target is refused, as it would match the tweens that have no target.
    if (!target || !module) return;
    module->StopWhere(
        [&](const Tweener& tw) { return tw.target() == target && tw.name() == name; });
}

void Tween::Stop(GameObject* target) {
    Tween* module = Current();
    if (!target || !module) return;
    module->StopWhere([&](const Tweener& tw) { return tw.target() == target; });
}

void Tween::StopByName(std::string_view name) {
    if (Tween* module = Current())
        module->StopWhere([&](const Tweener& tw) { return tw.name() == name; });
}

void Tween::StopAll() {
    if (Tween* module = Current()) module->StopWhere([](const Tweener&) { return true; });
}

int Tween::Count(GameObject* target) {
    Tween* module = Current();
    if (!module) return 0;
    int n = 0;
    // Comparing targets alone would match null with null, so hadTarget() is asked too. Tweens
    // marked but not yet erased are left out.
    for (const auto& tw : module->tweens_)
        if (!tw->stopped() && tw->hadTarget() && tw->target() == target) ++n;
    return n;
}

void Tween::AfterPhase(FramePhase phase) {
    // AfterPhase gets other phases as well; stepping in one only keeps a tween from advancing
    // several times a frame.
    if (phase == FramePhase::Routines) StepAll(engine_.time().deltaTime());
}

void Tween::StepAll(float dt) {
    // Completion calls may start or stop tweens: new ones wait for the next frame, stopped ones
    // are skipped, and nothing is erased until the walk is over.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A reference to the Tweener itself, not to its place in the vector, which may be
        // reallocated when a completion call adds a tween.
        Tweener& tw = *tweens_[i];
        if (tw.stopped()) continue;
        Tweener::Status status = tw.Step(dt);
        if (status == Tweener::Status::Running) continue;
        // Marked before the completion call, so that Count, asked from inside it, no longer
        // includes this tween.
        tw.MarkStopped();
        // A tween that ends with any other status is dropped without its completion call.
        if (status == Tweener::Status::Finished && tw.onComplete()) {
            auto done = tw.onComplete();
            done();
        }
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tweener>& tw) { return tw->stopped(); });
}

void Tween::OnSceneUnloading(Scene& scene) {
    StopWhere([&](const Tweener& tw) {
        // Tweens without a target belong to no scene and run on through the unload.
        GameObject* go = tw.target();
        return go && go->scene() == &scene;
    });
}

}  // namespace engine
