/*
 * Makes one render texture and shares it between the camera on this object, which draws into it,
 * and the material of the picture's renderer, which shows it. All of this happens once, in Awake,
 * so width and height must be set before then.
 */
#include "game/photobooth/photo_camera_target.h"

#include <memory>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace salon {

void PhotoCameraTarget::Awake() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Warning("PhotoCameraTarget: " + gameObject()->name() + " has no camera");
        return;
    }
    auto texture = std::make_shared<engine::RenderTexture>(width, height);
    texture->name = "PhotoBoothPhoto";
    // Set before the renderer is looked up, so the camera has its own target even when there is no
    // picture to show it.
    camera->targetTexture = texture;
    auto* renderer = picture ? picture->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer) {
        engine::Log::Warning("PhotoCameraTarget: the printed photo has no picture to show");
        return;
    }
    if (auto material = renderer->material()) material->mainTexture = texture;
}

void PhotoCameraTarget::Reflect(engine::Archive& a) {
    a.Field("width", width);
    a.Field("height", height);
    a.Field("picture", picture);
}

}  // namespace salon
