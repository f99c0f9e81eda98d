#pragma once
// A customer built in code: a model with tagged hair objects under a camera holder, a holder
// on "SetupScene", a main camera at z = 10 looking at the plane z = 0, installed input, and a
// fixed 0.1 s frame. Fake tool behaviours record what the holder asks of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/shared_game_state.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/hair/hair_info.h"
#include "game/salon/character_holder.h"
#include "game/tools/tool_implementation.h"

namespace salon::testing {

/// Counts its calls; `onAction` lets a test make it work on the strands.
class RecordingTool : public ToolImplementation {
  public:
    int deactivations = 0;
    std::vector<std::pair<glm::vec3, glm::vec3>> actions;  // (position, previous position)
    std::function<void(RecordingTool&)> onAction;

    void SetActive(bool active) override {
        if (!active) ++deactivations;
    }
    void Action(glm::vec3 mousePosition, glm::vec3 previousMousePosition, float dt) override {
        actions.emplace_back(mousePosition, previousMousePosition);
        if (onAction) onAction(*this);
    }
};

class SalonTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.1f;

    void SetUp() override {
        SharedGameState::ResetForTests();
        CustomLineRenderer::mat.reset();
        eng = std::make_unique<engine::Engine>();
        input = &engine::Input::Install(*eng);
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, 10});
        camera = cam->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        eng.reset();
        SharedGameState::ResetForTests();
    }

    /// A model named "Anton" with `heads` head strands, then `beards` beard strands and an
    /// optional mustache, each a child with a HairInfo, its own mesh renderer with
    /// `hairMaterial` and a local x scale of 0.02.
    engine::GameObject* MakeCharacter(int heads, int beards = 0, bool mustache = false) {
        engine::GameObject* model = engine::GameObject::Create("Anton");
        auto add = [&](const std::string& name, const char* tag, float x) {
            engine::GameObject* go = engine::GameObject::Create(name);
            go->transform()->SetParent(model->transform(), false);
            go->transform()->SetLocalPosition({x, 1.0f, 0.0f});
            go->transform()->SetLocalScale({0.02f, 1.0f, 1.0f});
            go->SetTag(tag);
            go->AddComponent<engine::MeshFilter>();
            go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(hairMaterial);
            auto* info = go->AddComponent<HairInfo>();
            info->baseColor = {200, 150, 100, 0};
            info->tipColor = {100, 50, 20, 0};
            info->centerColor1 = {180, 130, 90, 0};
            info->centerColor2 = {150, 100, 60, 0};
            info->rootColor = {60, 40, 20, 0};
        };
        for (int i = 0; i < heads; ++i) add("Hair" + std::to_string(i), "Hair1", 0.1f * i);
        for (int i = 0; i < beards; ++i) add("Beard" + std::to_string(i), "Beard1", -0.1f * i);
        if (mustache) add("Mustache", "Mustache", 0.0f);
        return model;
    }

    /// A set-up holder on "SetupScene" for a fresh character; Start has not run yet.
    CharacterHolder* MakeHolder(int heads, int beards = 0, bool mustache = false) {
        engine::GameObject* setup = engine::GameObject::Create("SetupScene");
        auto* holder = setup->AddComponent<CharacterHolder>();
        holder->character = MakeCharacter(heads, beards, mustache);
        holder->SetupHair();
        return holder;
    }

    /// Puts a recording behaviour at `tool`'s index (after the holder's Start).
    RecordingTool* Install(CharacterHolder* holder, ActiveTool tool) {
        auto fake = std::make_unique<RecordingTool>();
        fake->c = holder;
        RecordingTool* raw = fake.get();
        holder->toolImplementations[tool] = std::move(fake);
        return raw;
    }

    glm::vec2 ScreenOf(glm::vec3 world) const {
        glm::vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng->Step(kDt);
    }

    std::shared_ptr<engine::Material> hairMaterial = std::make_shared<engine::Material>();
    std::unique_ptr<engine::Engine> eng;
    engine::Input* input = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace salon::testing
