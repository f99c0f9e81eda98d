#include "game/salon/tool_in_hand_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/shared_game_state.h"
#include "game/salon/touch_handler.h"
#include "game/tools/tool.h"

namespace salon {

namespace {
// The table's tool models are about this wide.
constexpr float kModelSize = 0.5f;
constexpr const char* kSeeThroughMaterial = "Materials/VertexColorTransparent";
// Room kept between the picture and the face, a share of the screen height.
constexpr float kFaceRoom = 0.02f;

/// The model of the table's tool `tool`, or null.
engine::GameObject* ModelOnTable(ActiveTool tool) {
    engine::GameObject* table = engine::GameObject::Find("ToolsTable");
    if (!table) return nullptr;
    for (Tool* candidate : table->GetComponentsInChildren<Tool>(true))
        if (candidate->toolId == tool && candidate->mainModel) return candidate->mainModel.get();
    return nullptr;
}

/// A rectangle on the screen, in pixels from the lower left.
struct ScreenRect {
    glm::vec2 lo{std::numeric_limits<float>::max()};
    glm::vec2 hi{std::numeric_limits<float>::lowest()};
};

/// Grows `rect` over what `box` covers as seen by `camera`.
void Cover(ScreenRect& rect, const engine::Camera& camera, const engine::Bounds& box) {
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                             corner & 4 ? 1.0f : -1.0f);
        const glm::vec2 at(camera.WorldToScreenPoint(box.center + sign * box.extents));
        rect.lo = glm::min(rect.lo, at);
        rect.hi = glm::max(rect.hi, at);
    }
}

/// How far from `from`, inside `rect`, a walk along the unit `way` leaves it.
float WayOut(glm::vec2 from, glm::vec2 way, const ScreenRect& rect) {
    float out = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(way[axis]) < 1e-6f) continue;
        const float edge = way[axis] > 0.0f ? rect.hi[axis] : rect.lo[axis];
        out = std::min(out, std::max(0.0f, (edge - from[axis]) / way[axis]));
    }
    return out;
}

/// Where on the screen the picture's origin goes for the finger at `fingertip`: straight out
/// from the middle of the face through the fingertip, clear of the strands under the finger
/// and past the edge of the face when the finger works inside it. `shape` is the screen
/// rectangle the picture covers, from its origin.
glm::vec2 Beside(const engine::Camera& camera, glm::vec2 fingertip, const ScreenRect& shape,
                 const engine::Collider* faceCollider) {
    const float height = static_cast<float>(camera.pixelHeight());
    const glm::vec2 gap = ToolInHandPicture::kOffset * height;
    if (!faceCollider) return fingertip + gap;
    ScreenRect face;
    Cover(face, camera, faceCollider->bounds());
    const glm::vec2 middle = 0.5f * (face.lo + face.hi);
    const glm::vec2 out = fingertip - middle;
    const float reach = glm::length(out);
    const glm::vec2 way = reach > 1.0f ? out / reach : glm::vec2(0.0f, 1.0f);
    // A little room besides: the head leans toward the finger after the picture is placed.
    const glm::vec2 room(kFaceRoom * height);
    const float clear = WayOut(middle, way, {face.lo - shape.hi - room, face.hi - shape.lo + room});
    const glm::vec2 lowest = -shape.lo;
    const glm::vec2 highest = glm::vec2(static_cast<float>(camera.pixelWidth()), height) - shape.hi;
    const glm::vec2 inside =
        glm::clamp(middle + way * std::max(reach + glm::length(gap), clear), lowest, highest);
    if (glm::distance(inside, fingertip) >= 0.75f * glm::length(gap)) return inside;
    // The window's edge pushed it back over the finger: beside the finger, on its outer side.
    const float side = out.x < 0.0f ? -1.0f : 1.0f;
    return glm::clamp(fingertip + glm::vec2(side * glm::length(gap), 0.0f), lowest, highest);
}

void SetLayerBelow(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (engine::Transform* child : go.transform()->children())
        SetLayerBelow(*child->gameObject(), layer);
}
}  // namespace

int ToolInHandPicture::WorkingFinger() {
    if (!_router)
        if (engine::GameObject* go = engine::GameObject::Find("TouchHandler"))
            _router = go->GetComponent<TouchHandler>();
    if (!_router || _router->disableTouch || _router->receiver != kTouchReceiverCharacter)
        return -1;
    return _router->currentFinger;
}

void ToolInHandPicture::LateUpdate() {
    const int finger = WorkingFinger();
    const ActiveTool tool = SharedGameState::Instance().activeTool();
    const bool wanted = finger >= 0 && tool != kShower && tool != kNoTool;
    if (!wanted || tool != shownTool) {
        if (picture) engine::Destroy(picture.get());
        picture = nullptr;
        shownTool = kNoTool;
    }
    if (!wanted) return;
    if (!picture) Show(tool);
    if (picture) Place(finger);
}

void ToolInHandPicture::Show(ActiveTool tool) {
    engine::GameObject* model = ModelOnTable(tool);
    if (!model) return;
    engine::GameObject* copy = engine::Instantiate(*model, transform());
    if (!copy) return;
    if (!_seeThrough) {
        auto loaded = engine::Resources::Load<engine::Material>(kSeeThroughMaterial);
        _seeThrough = std::make_shared<engine::Material>(loaded ? *loaded : engine::Material());
        _seeThrough->color.a = kOpacity;
    }
    for (engine::Renderer* renderer : copy->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSharedMaterial(_seeThrough);
    SetLayerBelow(*copy, engine::Physics::kIgnoreRaycastLayer);
    picture = copy;
    shownTool = tool;
}

void ToolInHandPicture::Place(int finger) {
    engine::Camera* camera = engine::Camera::main();
    engine::Input* input = engine::Input::Current();
    if (!camera || !input) return;
    engine::Transform* t = picture->transform();
    t->SetRotation(camera->transform()->rotation() *
                   glm::angleAxis(glm::radians(kTilt), glm::vec3(0.0f, 0.0f, 1.0f)));
    const float viewHeight = 2.0f * kDepth * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    t->SetLocalScale(glm::vec3(kSize * viewHeight / kModelSize));
    const glm::vec2 fingertip = input->GetFingerPosition(finger);
    t->SetPosition(camera->ScreenToWorldPoint({fingertip, kDepth}));
    // Measured where it is drawn: the models differ in shape and their origins sit anywhere.
    ScreenRect shape;
    for (engine::Renderer* renderer : picture->GetComponentsInChildren<engine::Renderer>())
        Cover(shape, *camera, renderer->bounds());
    if (shape.lo.x > shape.hi.x) shape = {fingertip, fingertip};
    const glm::vec2 at =
        Beside(*camera, fingertip, {shape.lo - fingertip, shape.hi - fingertip}, Face());
    t->SetPosition(camera->ScreenToWorldPoint({at, kDepth}));
}

engine::Collider* ToolInHandPicture::Face() {
    if (!_face)
        if (engine::GameObject* go = engine::GameObject::Find("FaceCollider"))
            _face = go->GetComponent<engine::Collider>();
    return _face.get();
}

void ToolInHandPicture::Reflect(engine::Archive& a) {
    a.Field("picture", picture);
    a.Field("shownTool", shownTool);
}

}  // namespace salon
