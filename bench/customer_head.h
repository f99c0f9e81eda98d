#pragma once
// A customer in the chair with a head of strands, nested as the salon nests the real ones:
// camera holder, customer, head, strand group, strand (four parents above every strand), so
// the benchmarks pay for the same hierarchy the game does. The head leans a little, the
// strands fan around it, the holder is set up and started, and a main camera at z = 10 turns
// world points on the plane z = 0 into finger positions.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/shared_game_state.h"
#include "game/hair/hair_info.h"
#include "game/salon/character_holder.h"

class CustomerHead {
  public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    /// Where the camera holder puts the head: strands root about 0.4 around it.
    static constexpr glm::vec3 kHeadCentre{0.0f, 3.6f, 2.06f};

    explicit CustomerHead(int strands) {
        salon::SharedGameState::ResetForTests();
        engine::Log::SetPrintLevel(engine::LogLevel::Error);  // no particle assets here
        engine::Tween::Install(eng);
        input = &engine::Input::Install(eng);
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0.0f, kHeadCentre.y, 10.0f});
        camera = cam->AddComponent<engine::Camera>();

        holder = engine::GameObject::Create("SetupScene")->AddComponent<salon::CharacterHolder>();
        holder->character = MakeCustomer(strands);
        holder->SetupHair();
        eng.Step(kFrameTime);  // the holder's Start: its tool behaviours exist from here on
    }
    ~CustomerHead() { engine::Log::SetPrintLevel(engine::LogLevel::Info); }

    glm::vec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// A finger held down at `world` (on the plane z = 0) from the next frame on.
    void PutFingerAt(glm::vec3 world) {
        if (fingerDown) {
            input->InjectFingerMove(0, ScreenOf(world));
        } else {
            input->InjectFingerDown(0, ScreenOf(world));
            fingerDown = true;
        }
    }

    /// A frame with the finger at `world`, then the holder's first touch frame (which only
    /// records the finger).
    void StartTouch(glm::vec3 world) {
        PutFingerAt(world);
        eng.Step(kFrameTime);
        holder->HandleInput(0);
    }

    engine::Engine eng;
    engine::Input* input = nullptr;
    engine::Camera* camera = nullptr;
    salon::CharacterHolder* holder = nullptr;
    bool fingerDown = false;

    /// The customer ("Anton") under a fresh camera holder, `strands` head strands deep below.
    static engine::GameObject* MakeCustomer(int strands) {
        engine::GameObject* cameraHolder = engine::GameObject::Create("CameraHolder");
        cameraHolder->transform()->SetLocalPosition({0.0f, 1.6f, 2.3f});
        engine::GameObject* customer = Child(cameraHolder, "Anton", glm::vec3(0.0f));
        engine::GameObject* head = Child(customer, "head", {0.0f, 2.0f, -0.24f});
        head->transform()->SetLocalEulerAngles({0.0f, 0.0f, 3.0f});
        engine::GameObject* group = Child(head, "HairStrands", glm::vec3(0.0f));
        for (int i = 0; i < strands; ++i) AddStrand(group, i, strands);
        return customer;
    }

  private:
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                                     glm::vec3 position) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(position);
        return go;
    }

    static void AddStrand(engine::GameObject* group, int i, int strands) {
        // From one ear over the crown to the other, each strand pointing away from the head.
        const float degrees = -104.0f + 208.0f * static_cast<float>(i) / strands;
        const float radians = glm::radians(degrees);
        engine::GameObject* go =
            Child(group, "hair_" + std::to_string(i),
                  {-0.4f * std::sin(radians), 0.4f * std::cos(radians), 0.27f});
        go->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
        go->transform()->SetLocalScale({0.05f, 1.0f, 1.0f});
        go->SetTag("Hair1");
        auto* info = go->AddComponent<salon::HairInfo>();
        info->baseColor = {200, 100, 50, 255};
        info->tipColor = {120, 60, 30, 255};
        info->centerColor1 = {180, 90, 45, 255};
        info->centerColor2 = {150, 75, 40, 255};
        info->rootColor = {60, 30, 15, 255};
    }
};
