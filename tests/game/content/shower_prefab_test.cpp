// The generated shower wired the way the salon wires it (a Tool and the ShowerHandle on its
// head, a water jet at each nozzle): the head follows the finger with its water pouring, the
// hose leaves the head where the model's hose anchor is, and once the water stops the head
// swings back to hang below the hose's fixed end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_module.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/platform/engine_components.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/tools/shower_handle.h"
#include "game/tools/tool.h"
#include "support/expect_near.h"

namespace salon::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const glm::vec3 kHangingPlace{1.2f, 2.3f, 0.2f};

/// The object at a path of child names ("ShowerHandle/HandleShift") below `root`, or null.
engine::GameObject* At(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root->transform();
    std::istringstream names(path);
    for (std::string name; t && std::getline(names, name, '/');) t = t->Find(name);
    return t ? t->gameObject() : nullptr;
}

class ShowerPrefabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng = std::make_unique<engine::Engine>();
        engine::AnimationModule::Install(*eng);
        engine::Resources::SetRoot(STRAND_ASSETS_DIR);
        engine::RegisterEngineComponents();
    }
    void TearDown() override {
        eng.reset();
        engine::Resources::Reset();
    }

    /// An instance of "Tools/Shower" at the hanging place with the game's parts on it.
    ShowerHandle* WiredShower() {
        auto prefab = engine::Resources::Load<engine::Prefab>("Tools/Shower");
        if (!prefab) return nullptr;
        engine::GameObject* shower = engine::Instantiate(*prefab);
        shower->transform()->SetPosition(kHangingPlace);
        engine::GameObject* head = At(shower, "ShowerHandle");
        const std::string model = "ShowerHandle/HandleShift/modelHolder/mainModel";
        auto* tool = head->AddComponent<Tool>();
        tool->toolId = kShower;
        tool->modelHolder = At(shower, "ShowerHandle/HandleShift/modelHolder");
        tool->mainModel = At(shower, model);
        auto* handle = head->AddComponent<ShowerHandle>();
        handle->lineRendererHolder = At(shower, "Hose");
        handle->showerHandle = At(shower, "ShowerHandle/HandleShift");
        for (int i = 0; i < ShowerHandle::kJets; ++i) {
            engine::GameObject* nozzle = At(shower, model + "/WaterJet" + std::to_string(i + 1));
            if (!nozzle) continue;
            auto* water = nozzle->AddComponent<engine::ParticleSystem>();
            water->SetEffect("Particles/ShowerWater");
            water->Stop();
            handle->particleSystems[i] = water;
        }
        return handle;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) eng->Step(kFrame);
    }

    std::unique_ptr<engine::Engine> eng;
};

}  // namespace

TEST_F(ShowerPrefabTest, WiredShowerPoursOverTheFingerAndSwingsBackToHangBelowItsHose) {
    engine::LogCapture log;
    ShowerHandle* handle = WiredShower();
    ASSERT_NE(handle, nullptr);
    for (const auto& jet : handle->particleSystems) ASSERT_TRUE(jet);
    Steps(1);
    ASSERT_TRUE(handle->lineRenderer);
    EXPECT_TRUE(handle->lineRenderer->useWorldSpace);
    EXPECT_EQ(handle->lineRenderer->positionCount(), ShowerHandle::kHosePoints);

    // Held over the customer's crown for a second.
    const glm::vec3 finger{0.25f, 2.55f, 0.2f};
    for (int i = 0; i < 60; ++i) {
        handle->MoveTo(finger);
        handle->Shower();
        Steps(1);
    }
    ExpectNear(handle->transform()->position(), finger, 1e-5f, "head at the finger");
    const engine::Animation* squeeze =
        handle->GetComponent<Tool>()->modelHolder->GetComponent<engine::Animation>();
    EXPECT_TRUE(squeeze->IsPlaying("ToolSelectionActive"));
    for (const auto& jet : handle->particleSystems) EXPECT_GT(jet->particleCount(), 0);
    // The hose starts at the head's hose anchor (which the head's slight tilt moves a little).
    const glm::vec3 anchor = At(handle->gameObject(), "HoseAnchor")->transform()->position();
    EXPECT_LT(glm::distance(glm::vec2(handle->lineRenderer->GetPosition(0)), glm::vec2(anchor)),
              0.005f);

    handle->SetInactive();
    handle->StopShower();
    Steps(150);
    const float hang = handle->R + 9.82f * handle->mass / handle->k;
    ExpectNear(handle->transform()->position(),
               {handle->springFixedPosition.x, handle->springFixedPosition.y - hang, finger.z},
               0.01f, "head at rest");
    EXPECT_NEAR(handle->springFixedPosition.x, kHangingPlace.x, 1e-4f);
    for (const auto& jet : handle->particleSystems) EXPECT_EQ(jet->particleCount(), 0);
    for (const engine::LogEntry& e : log.entries())
        EXPECT_LT(e.level, engine::LogLevel::Warning) << e.message;
}

}  // namespace salon::testing
