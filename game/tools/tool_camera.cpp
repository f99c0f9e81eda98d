/*
 * Disables the camera component on the "CameraPhoto" object at initialization, and does nothing if
 * either is absent.
 */
#include "game/tools/tool_camera.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace salon {

void ToolCamera::Initialize() {
    engine::GameObject* photo = engine::GameObject::Find("CameraPhoto");
    if (!photo) return;
    if (auto* camera = photo->GetComponent<engine::Camera>()) camera->SetEnabled(false);
}

}  // namespace salon
