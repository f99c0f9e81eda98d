// Static set-up may run before the engine exists: the game-facing shortcuts must not crash
// there.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "probe.h"

using namespace engine;
using namespace engine::test;

namespace {

// Calls the static lookups, creation and current-value accessors while no engine is current, and
// expects null, empty or usable default results, with an error logged for the refused Create. Then
// it builds a scene by hand, where components can be added, a routine is not started and Destroy
// acts at once.
Routine DoNothing() {
    co_return;
}

TEST(NoEngine, TheGameFacingShortcutsFallBackSoftly) {
    ASSERT_FALSE(Engine::HasCurrent());
    LogCapture log;
    EXPECT_EQ(GameObject::Find("x"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("T"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("T").empty());
    EXPECT_EQ(GameObject::Create("early"), nullptr);
    EXPECT_TRUE(log.Contains("no engine to create early", LogLevel::Error));
    EXPECT_EQ(Time::Current().frameCount(), 0u);
    EXPECT_GT(Screen::Current().width, 0);
    float draw = Random::Current().value();
    EXPECT_TRUE(draw >= 0.0f && draw <= 1.0f);

    Scene standalone("Tool");
    GameObject* go = GameObject::CreateIn(standalone, "loose");
    Calls calls;
    Probe* probe = go->AddComponent<Probe>(&calls, "loose");
    EXPECT_FALSE(probe->StartRoutine(DoNothing()).isRunning());
    Ref<GameObject> ref(go);
    // The probe goes with its object, so both raw pointers dangle after this; only the Ref may
    // still be asked.
    Destroy(go);
    EXPECT_FALSE(ref) << "no frame to wait for: it goes at once";
    EXPECT_EQ(standalone.objectCount(), 0u);
}

}  // namespace
