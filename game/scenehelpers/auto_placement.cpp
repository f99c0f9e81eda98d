/*
 * Moves its object once, at start, onto the camera ray through a screen point equally far from the
 * left and top edges.
 */
#include "game/scenehelpers/auto_placement.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace salon {

namespace {
constexpr float kReferenceScreenWidth = 320.0f;
}  // namespace

void AutoPlacement::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning("AutoPlacement: no main camera to place " + name() + " with");
        return;
    }
    const engine::Screen& screen = engine::Screen::Current();
    // Screen y grows upward, so the top edge is at the screen's height.
    const float offset = padding.x * static_cast<float>(screen.width) / kReferenceScreenWidth;
    // With padding.x = 20 on a 640 by 960 screen, the offset is 20 * 640 / 320 = 40 and the ray
    // passes through (40, 920).
    const engine::Ray ray =
        camera->ScreenPointToRay({offset, static_cast<float>(screen.height) - offset, 0.0f});
    // Positive only while the object has a smaller z than the camera, as in front of a camera
    // looking down negative z.
    const float distance = camera->transform()->position().z - transform()->position().z;
    transform()->SetPosition(ray.GetPoint(distance));
}

void AutoPlacement::Reflect(engine::Archive& a) {
    a.Field("padding", padding);
}

}  // namespace salon
