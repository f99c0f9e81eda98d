/*
 * Converts points between world, camera, viewport and screen space, and finds the cameras in use.
 * Screen points become viewport points through pixelRect(), then camera points, then world points;
 * the way back goes through the view and projection matrices. Matrices are worked out on each
 * call, so a changed transform, target or lens field counts at once. main() reads a static list
 * that OnEnable() fills, while allCameras() walks the scenes.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

// The list keeps cameras that were disabled later, so main() has to ask this again at each call.
bool Usable(const Camera& cam) {
    return cam.isActiveAndEnabled() && !cam.destroyRequested();
}

Camera* EnabledCameraOf(const GameObject& go) {
    for (Camera* cam : go.GetComponents<Camera>())
        if (Usable(*cam)) return cam;
    return nullptr;
}

/// Every camera that was ever enabled and still exists: the few main() looks through.
std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

void Camera::OnEnable() {
    std::vector<Ref<Camera>>& cameras = EnabledCameras();
    std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
    // A camera enabled again is not added twice; a second entry would look to main() like a second
    // candidate and start the tag search.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end())
        cameras.emplace_back(this);
}

Camera* Camera::main() {
    Camera* found = nullptr;
    for (const Ref<Camera>& ref : EnabledCameras()) {
        Camera* cam = ref.get();
        if (!cam || !Usable(*cam) || !cam->gameObject()->CompareTag("MainCamera")) continue;
        // The list is in the order of first enabling, which need not be scene order, so a second
        // candidate hands the choice to the tag search. With a single candidate that search is
        // never made.
        if (found) {
            // Several: the first in scene order, depth first, as the tag search walks it.
            for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera"))
                if (Camera* first = EnabledCameraOf(*go)) return first;
        }
        found = cam;
    }
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    Engine::Current().scenes().ForEachScene([&](Scene& scene) {
        for (GameObject* root : scene.rootObjects())
            for (Camera* cam : root->GetComponentsInChildren<Camera>())
                if (cam->isActiveAndEnabled() && !cam->destroyRequested()) cameras.push_back(cam);
    });
    // The sort must be stable, or cameras of equal depth would lose the order of the walk above.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

bool Camera::ConsumeRenderRequest() {
    // Several Render() calls before this one count as a single request.
    bool requested = renderRequested_;
    renderRequested_ = false;
    return requested;
}

glm::ivec2 Camera::targetSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    const Screen& screen = Engine::Current().screen();
    return {screen.width, screen.height};
}

glm::vec4 Camera::pixelRect() const {
    const glm::vec2 size(targetSize());
    return {rect.x * size.x, rect.y * size.y, rect.z * size.x, rect.w * size.y};
}

float Camera::aspect() const {
    const glm::vec4 r = pixelRect();
    // A 1920x1080 target with a rect half as wide gives 960 / 1080, about 0.89. An empty rect
    // gives 1, which keeps the projection free of a division by zero.
    return r.z > 0.0f && r.w > 0.0f ? r.z / r.w : 1.0f;
}

glm::mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic) {
        const float h = orthographicSize;
        // A size of 5 at aspect 1.6 shows 16 units across and 10 up.
        return glm::ortho(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

glm::mat4 Camera::cameraToWorldMatrix() const {
    // The rotation applies first, then the move to the camera's position. With no scale in the
    // matrix, depths in camera space are world distances.
    return glm::translate(glm::mat4(1.0f), transform()->position()) *
           glm::mat4_cast(transform()->rotation());
}

glm::mat4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

glm::vec3 Camera::forward() const {
    return transform()->rotation() * glm::vec3(0, 0, -1);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // A point on the camera plane has no projection; report the centre rather than inf.
    const glm::vec2 ndc = clip.w != 0.0f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
    // Maps -1..1 to 0..1. The camera looks along -z, so a point 10 units ahead has view.z = -10
    // and reports 10; a negative result means the point is behind the camera.
    return {ndc * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToCameraPoint(const glm::vec3& viewport) const {
    const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    const float distance = viewport.z;
    // Undoes the projection by trigonometry, so the near and far planes play no part. At 60
    // degrees and distance 10 the half height is 10 * tan(30), about 5.77; an orthographic view
    // has the same half height at any distance.
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {ndc.x * halfHeight * aspect(), ndc.y * halfHeight, -distance};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    return glm::vec3(cameraToWorldMatrix() * glm::vec4(ViewportToCameraPoint(viewport), 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const glm::vec4 r = pixelRect();
    // An empty rect divides by 1 instead of 0. With a rect starting at pixel 400 and 400 wide,
    // screen x 600 becomes 0.5.
    const float w = r.z > 0.0f ? r.z : 1.0f;
    const float h = r.w > 0.0f ? r.w : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const glm::vec4 r = pixelRect();
    return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const glm::vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(onNear, forward());
    // Aimed through a point at unit distance, so a zero near plane still gives a direction.
    const glm::vec3 ahead = ViewportToWorldPoint({viewport.x, viewport.y, 1.0f});
    return Ray(onNear, ahead - transform()->position());
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Reflect(Archive& a) {
    a.Field("fieldOfView", fieldOfView);
    a.Field("nearClipPlane", nearClipPlane);
    a.Field("farClipPlane", farClipPlane);
    a.Field("orthographic", orthographic);
    a.Field("orthographicSize", orthographicSize);
    a.Field("clearFlags", clearFlags);
    a.Field("backgroundColor", backgroundColor);
    a.Field("depth", depth);
    a.Field("cullingMask", cullingMask);
    a.Field("cachedLayers", cachedLayers);
    a.Field("redrawOnlyChanges", redrawOnlyChanges);
    a.Field("joinSmallDraws", joinSmallDraws);
    a.Field("rect", rect);
}

}  // namespace engine
