#include "game/salon/tool_in_hand_picture.h"

#include <cmath>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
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

/// The model of the table's tool `tool`, or null.
engine::GameObject* ModelOnTable(ActiveTool tool) {
    engine::GameObject* table = engine::GameObject::Find("ToolsTable");
    if (!table) return nullptr;
    for (Tool* candidate : table->GetComponentsInChildren<Tool>(true))
        if (candidate->toolId == tool && candidate->mainModel) return candidate->mainModel.get();
    return nullptr;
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
    const float height = static_cast<float>(camera->pixelHeight());
    const glm::vec2 at = input->GetFingerPosition(finger) + kOffset * height;
    engine::Transform* t = picture->transform();
    t->SetPosition(camera->ScreenToWorldPoint({at, kDepth}));
    t->SetRotation(camera->transform()->rotation() *
                   glm::angleAxis(glm::radians(kTilt), glm::vec3(0.0f, 0.0f, 1.0f)));
    const float viewHeight = 2.0f * kDepth * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    t->SetLocalScale(glm::vec3(kSize * viewHeight / kModelSize));
}

void ToolInHandPicture::Reflect(engine::Archive& a) {
    a.Field("picture", picture);
    a.Field("shownTool", shownTool);
}

}  // namespace salon
