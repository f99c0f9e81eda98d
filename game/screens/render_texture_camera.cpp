/*
 * Gives a camera a pooled texture to draw into and reports finished renders through a flag.
 * StartRender arms it, OnPostRender answers once the camera has drawn, and RenderCharacter polls
 * the flag and clears it for a live preview.
 */
#include "game/screens/render_texture_camera.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace salon {

namespace {
constexpr int kDepthBits = 16;
}  // namespace

void RenderTextureCamera::Start() {
    auto* camera = GetComponent<engine::Camera>();
    // A target set by code is kept. _texture then stays empty, so OnDestroy gives back only what
    // was taken from the pool here.
    if (!camera || !picture || camera->targetTexture) return;
    auto* renderer = picture->GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Warning("RenderTextureCamera: " + picture->name() + " has no renderer");
        return;
    }
    _texture = engine::RenderTexture::GetTemporary(textureSize, textureSize, kDepthBits);
    camera->targetTexture = _texture;
    renderer->material()->mainTexture = _texture;
}

void RenderTextureCamera::OnPostRender() {
    // Called on an active object only, so an enabled camera here has just drawn.
    const auto* camera = GetComponent<engine::Camera>();
    // shouldRender is not cleared, so once didFinishRender is reset, the next drawn frame sets it
    // again without a new StartRender.
    if (shouldRender && camera && camera->enabled()) didFinishRender = true;
}

void RenderTextureCamera::OnDestroy() {
    if (_texture) engine::RenderTexture::ReleaseTemporary(_texture);
}

void RenderTextureCamera::Reflect(engine::Archive& a) {
    a.Field("shouldRender", shouldRender);
    a.Field("didFinishRender", didFinishRender);
    a.Field("picture", picture);
    a.Field("textureSize", textureSize);
}

}  // namespace salon
