#pragma once
// The real decorations seen by a main camera at z = 10 looking at the plane z = 0, with input,
// tweens, a null sound device and a 1/60 s frame; on "SetupScene" a customer that takes every
// item, and a tools table below the view.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/engine_components.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/accessories/accessory_drop_target.h"
#include "game/accessories/accessory_holder.h"
#include "game/audio/sound_manager.h"
#include "game/core/shared_game_state.h"
#include "game/salon/salon_components.h"

namespace salon::testing {

/// Takes every item it is given and moves it out of the box's way, as the customer would.
class AcceptingCustomer : public engine::Component, public AccessoryDropTarget {
  public:
    int drops = 0;
    bool DropAccessory(engine::GameObject* accessory) override { return Take(accessory); }
    bool DropHat(engine::GameObject* hat) override { return Take(hat); }

  private:
    bool Take(engine::GameObject* item) {
        item->transform()->SetPosition({0.01f * static_cast<float>(drops++), 5.0f, 0.1f});
        return true;
    }
};

class DecorationSceneTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        SharedGameState::ResetForTests();
        SoundManager::ResetForTests();
        eng = std::make_unique<engine::Engine>();
        engine::RegisterEngineComponents();
        RegisterSalonComponents();
        engine::Resources::SetRoot(STRAND_ASSETS_DIR);
        engine::Audio::device();
        input = &engine::Input::Install(*eng);
        engine::Tween::Install(*eng);
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, 10});
        cam->AddComponent<engine::Camera>();
        customer = engine::GameObject::Create("SetupScene")->AddComponent<AcceptingCustomer>();
        engine::GameObject* table = engine::GameObject::Create("Table");
        table->SetTag("ToolsTable");
        table->transform()->SetPosition({0.0f, -2.0f, 0.0f});
        table->AddComponent<engine::BoxCollider>()->size = {4.0f, 1.0f, 0.2f};
    }
    void TearDown() override {
        eng.reset();
        engine::Resources::Reset();
        SoundManager::ResetForTests();
        SharedGameState::ResetForTests();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng->Step(kDt);
    }
    glm::vec2 ScreenOf(const engine::GameObject* go) const {
        const glm::vec3 s = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
        return {s.x, s.y};
    }
    static std::string NameOf(const engine::Ref<engine::GameObject>& item) {
        const auto* holder = item ? item->GetComponent<AccessoryHolder>() : nullptr;
        return holder ? holder->accessoryName : std::string();
    }

    std::unique_ptr<engine::Engine> eng;
    engine::Input* input = nullptr;
    AcceptingCustomer* customer = nullptr;
};

}  // namespace salon::testing
