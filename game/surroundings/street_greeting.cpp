/*
 * Answers a tap on a street object with a sound and a short stretch. Awake follows one finger from
 * press to release and passes a release near its press to OnTap. There the point must lie in the
 * window's screen rectangle, with no interface element and no collider under it, before ObjectAt
 * looks for an object and Greet answers. Objects are found by the screen boxes of their renderers,
 * taken from the list that OutdoorObjects maintains.
 */
#include "game/surroundings/street_greeting.h"

#include <algorithm>
#include <array>

#include "engine/core/archive.h"
#include "engine/core/bounds.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/audio/sound_manager.h"
#include "game/surroundings/outdoor_object.h"
#include "game/surroundings/outdoor_objects.h"

namespace salon {
namespace {

constexpr const char* kStretchName = "StreetStretch";

// The screen rectangle around a world box, as the main camera sees it.
bool ScreenBox(const engine::Camera& camera, const engine::Bounds& box, glm::vec2& lo,
               glm::vec2& hi) {
    // Starts inside out, so the first corner sets both lo and hi.
    lo = glm::vec2(1e9f);
    hi = glm::vec2(-1e9f);
    // The three bits of `corner` choose max or min for x, y and z: 5 is binary 101, giving max x,
    // min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p(corner & 1 ? box.max().x : box.min().x,
                          corner & 2 ? box.max().y : box.min().y,
                          corner & 4 ? box.max().z : box.min().z);
        const glm::vec3 s = camera.WorldToScreenPoint(p);
        // One corner behind the camera rejects the whole box, as its projection would not give a
        // usable rectangle. lo and hi are then only partly built and must not be used.
        if (s.z <= 0.0f) return false;  // behind the camera
        lo = glm::min(lo, glm::vec2(s));
        hi = glm::max(hi, glm::vec2(s));
    }
    return true;
}

bool Inside(glm::vec2 p, glm::vec2 lo, glm::vec2 hi) {
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

}  // namespace

void StreetGreeting::Answer::Reflect(engine::Archive& a) {
    a.Field("resourceName", resourceName);
    a.Field("sound", sound);
}

void StreetGreeting::Awake() {
    engine::Input& input = engine::Input::Install(engine::Engine::Current());
    Listen(input.fingerDown, [this](int finger, glm::vec2 at) {
        if (_finger >= 0) return;  // one finger at a time; a second one is not a tap
        _finger = finger;
        _downAt = at;
    });
    Listen(input.fingerUp, [this](int finger, glm::vec2 at, float) {
        // The release of another finger is ignored and leaves the followed one in place.
        if (finger != _finger) return;
        _finger = -1;
        if (glm::distance(at, _downAt) <= kTapSlop) OnTap(at);
    });
}

void StreetGreeting::OnTap(glm::vec2 screenPoint) {
    if (!InWindow(screenPoint) || engine::EventSystem::TopUnder(screenPoint)) return;
    engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    // Whatever the ray hits lies under the finger and keeps the tap from the street. The camera
    // test comes first because the ray is made from it.
    if (!camera || engine::Physics::Raycast(camera->ScreenPointToRay({screenPoint, 0.0f}), hit))
        return;
    if (OutdoorObject* object = ObjectAt(screenPoint)) Greet(*object);
}

bool StreetGreeting::InWindow(glm::vec2 screenPoint) const {
    engine::Camera* camera = engine::Camera::main();
    glm::vec2 lo, hi;
    engine::Bounds window;
    // Bounds take a centre and half sizes. The abs allows the corners in either order: x from 3 to
    // 1 gives centre 2 and extent 1.
    window.center = 0.5f * (windowMin + windowMax);
    window.extents = 0.5f * glm::abs(windowMax - windowMin);
    return camera && ScreenBox(*camera, window, lo, hi) && Inside(screenPoint, lo, hi);
}

OutdoorObject* StreetGreeting::ObjectAt(glm::vec2 screenPoint) const {
    engine::Camera* camera = engine::Camera::main();
    if (!street || !camera) return nullptr;
    // Where boxes overlap, the first in the list wins, which is the object that has been on the
    // street longest.
    for (const engine::Ref<OutdoorObject>& object : street->objects) {
        if (!object) continue;
        for (engine::Renderer* renderer :
             object->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
            glm::vec2 lo, hi;
            // One renderer's box is enough, and being a rectangle around the shape it also accepts
            // taps just beside the outline.
            if (ScreenBox(*camera, renderer->bounds(), lo, hi) && Inside(screenPoint, lo, hi))
                return object.get();
        }
    }
    return nullptr;
}

// The result points into `answers`, so it holds only while that list is unchanged; null means the
// object has no sound of its own.
const StreetGreeting::Answer* StreetGreeting::AnswerFor(const OutdoorObject& object) const {
    auto found = std::find_if(answers.begin(), answers.end(), [&](const Answer& answer) {
        return answer.resourceName == object.resourceName;
    });
    return found == answers.end() ? nullptr : &*found;
}

void StreetGreeting::Greet(OutdoorObject& object) {
    if (const Answer* answer = AnswerFor(object))
        SoundManager::SharedInstance().PlaySoundClip(answer->sound);
    // A stretch up from the feet and back: the body's own idle clip owns its position, and the
    // street owns the object's, but nobody else scales the object.
    engine::GameObject* figure = object.gameObject();
    // A second stretch begun now would take the half-stretched scale for the resting one, and the
    // object would not return to its true size.
    if (engine::Tween::Count(figure) > 0) return;  // mid-stretch it only speaks
    const glm::vec3 rest = figure->transform()->localScale();
    // Multiplying the resting scale keeps its sign, so an object mirrored with x = -1 goes to
    // -0.92 and still faces the same way.
    engine::Tween::ScaleTo(figure, rest * glm::vec3(0.92f, kStretch, 1.0f),
                           {.time = kStretchSeconds,
                            .easeType = engine::EaseType::EaseOutQuad,
                            .name = kStretchName,
                            .onComplete = [figure, rest] {
                                // Runs after Greet has returned, hence the captured copy of
                                // `rest`. The way back takes half as long again and swings
                                // slightly past the resting scale before settling.
                                engine::Tween::ScaleTo(figure, rest,
                                                       {.time = 1.5f * kStretchSeconds,
                                                        .easeType = engine::EaseType::EaseOutBack,
                                                        .name = kStretchName});
                            }});
}

void StreetGreeting::Reflect(engine::Archive& a) {
    a.Field("street", street);
    a.Field("windowMin", windowMin);
    a.Field("windowMax", windowMax);
    a.Field("answers", answers);
}

}  // namespace salon
