/*
 * Renders the print alone into a temporary texture, which Draw then puts on the screen. Each
 * LateUpdate calls KeepInStep, which builds the second camera on first need, matches it to the
 * main camera and keeps the texture at screen size. When the photo or the main camera is gone, it
 * switches the second camera off and gives the texture back.
 */
#include "game/photobooth/photo_over_dimming.h"

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "game/photobooth/photo_booth_photo.h"

namespace salon {

void PhotoOverDimming::LateUpdate() {
    KeepInStep(GetComponent<PhotoBoothPhoto>() != nullptr);
}

void PhotoOverDimming::KeepInStep(bool photoOut) {
    const engine::Camera* view = engine::Camera::main();
    if (!photoOut || !view) {
        // Switched off before its target is taken away, so it is not left enabled without a
        // texture to draw into.
        if (_camera) _camera->SetEnabled(false);
        ReleasePicture();
        return;
    }
    // Camera and material are made together and kept for later photos, so the code below can use
    // _material without a check.
    if (!_camera) {
        engine::GameObject* holder = engine::GameObject::Create("PrintOverDimmingCamera");
        _camera = holder->AddComponent<engine::Camera>();
        _camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
        // A clear background leaves the dimming visible wherever the print does not cover it.
        _camera->backgroundColor = engine::Color::Clear();
        // The mask has one bit per layer: layer 13 gives 1 << 13 = 8192.
        _camera->cullingMask = 1 << printLayer;
        _material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Overlay"));
    }
    const engine::Screen& screen = engine::Engine::Current().screen();
    if (!_picture || _picture->width() != screen.width || _picture->height() != screen.height) {
        ReleasePicture();
        _picture = engine::RenderTexture::GetTemporary(screen.width, screen.height);
        _material->mainTexture = _picture;
    }
    engine::Camera& camera = *_camera;
    // Assigned on every call because ReleasePicture resets it.
    camera.targetTexture = _picture;
    camera.fieldOfView = view->fieldOfView;
    camera.nearClipPlane = view->nearClipPlane;
    camera.farClipPlane = view->farClipPlane;
    camera.orthographic = view->orthographic;
    camera.orthographicSize = view->orthographicSize;
    camera.transform()->SetPosition(view->transform()->position());
    camera.transform()->SetRotation(view->transform()->rotation());
    camera.SetEnabled(true);
}

void PhotoOverDimming::Draw() {
    if (_camera && _camera->enabled() && _picture)
        engine::DrawScreenOverlay(engine::Color::White(), _material);
}

void PhotoOverDimming::ReleasePicture() {
    if (!_picture) return;
    // Camera and material let go of the texture before it is returned, since a temporary texture
    // may be handed out again for another use.
    if (_camera) _camera->targetTexture.reset();
    if (_material) _material->mainTexture.reset();
    engine::RenderTexture::ReleaseTemporary(_picture);
    _picture.reset();
}

void PhotoOverDimming::OnDestroy() {
    // The camera is an object of the scene and goes with it.
    ReleasePicture();
}

void PhotoOverDimming::Reflect(engine::Archive& a) {
    a.Field("printLayer", printLayer);
}

}  // namespace salon
