/*
 * Runs SetupScene on a small model and checks what stands in the scene after the first frame: the
 * customer under the camera holder, a CharacterHolder with its strands and renderer, and a
 * TouchHandler that knows the holder. The model and its preset are written to an asset folder
 * beforehand, and the tests then vary one thing each: a skipped haircut, a missing model, or a
 * set-up that comes from a scene file. Objects such as the tools table or "Debug" must exist
 * before the step that starts the set-up.
 */
#include "game/salon/setup_scene.h"

#include <gtest/gtest.h>

#include "engine/core/asset_folder.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/engine_components.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/table_touch_target.h"
#include "game/hair/hair_save_data.h"
#include "game/salon/salon_components.h"
#include "game/salon/save_hair.h"
#include "game/salon/touch_handler.h"
#include "game/salon_fixture.h"
#include "game/tools/development_tool_keys.h"

using namespace salon;
using salon::testing::SalonTest;

namespace {

// Gives the router a table to find without the real one's behaviour; it turns down each touch
// offered to it.
class TableStandIn : public engine::Component, public TableTouchTarget {
  public:
    bool shouldAcceptTouch(int, glm::vec2) override { return false; }
    void onTouchMoved(int, glm::vec2) override {}
    void onTouchUp(int, glm::vec2, float) override {}
};

// "Characters/Anton" with two head strands and a beard strand, and the preset "anton1"
// that curls the first head strand.
constexpr const char* kAnton = R"({"root": {"name": "Anton", "children": [
  {"name": "Head", "children": [
    {"name": "HairA", "tag": "Hair1", "transform": {"scale": [0.02, 1, 1]},
     "components": [{"type": "HairInfo", "fields": {"baseColor": [200, 100, 50, 255]}}]},
    {"name": "HairB", "tag": "Hair1",
     "components": [{"type": "HairInfo", "fields": {"isBackHair": true}}]},
    {"name": "BeardA", "tag": "Beard1", "components": [{"type": "HairInfo"}]}]}]}})";

class SetupSceneTest : public SalonTest {
  protected:
    void SetUp() override {
        SalonTest::SetUp();
        // Both registrations come before any loading, since model and scene files name their
        // components by type, such as "HairInfo" and "BoxCollider".
        engine::RegisterEngineComponents();
        RegisterSalonComponents();
        assets.Write("Characters/Anton.json", kAnton);
        HairSaveData curled;
        // Only HairA has a record, so HairB and BeardA keep the look the model gives them. Its
        // length of 1.0 and curl of 0.5 differ from the uncut 1.3 and 0, which tells a loaded
        // preset from an ignored one.
        curled.name = "HairA";
        curled.curlFactor = 0.5f;
        curled.length = 1.0f;
        curled.p = {glm::vec2{0, 0}, {0, 0.3f}, {0, 0.6f}, {0, 0.9f}};
        BinaryWriter w;
        curled.WriteToBinary(w);
        assets.Write("HairCuts/anton1.bytes", std::string(w.bytes().begin(), w.bytes().end()));
        cameraHolder = engine::GameObject::Create("CameraHolder");
        // Raised off the origin on purpose: a customer attached with its local placement kept
        // would land at y = 0.5, one with its world placement kept stays at 0.
        cameraHolder->transform()->SetLocalPosition({0, 0.5f, 0});
    }
    // The fields can be filled in after the component is added, because the set-up does its work
    // only in the next Step.
    SetupScene* AddSetup(bool ignoreHaircut = false) {
        auto* setup = engine::GameObject::Create("SetupScene")->AddComponent<SetupScene>();
        setup->cameraHolder = cameraHolder;
        setup->IgnoreHaircut = ignoreHaircut;
        return setup;
    }

    // A plain member, so it is destroyed after TearDown and the files outlive the scene that was
    // built from them.
    engine::test::AssetFolder assets;
    engine::GameObject* cameraHolder = nullptr;
};

}  // namespace

TEST_F(SetupSceneTest, TheCustomerIsBuiltWithItsHaircutAndTheRouterKnowsHolderAndTable) {
    engine::GameObject::Create("ToolsTable")->AddComponent<TableStandIn>();
    SetupScene* setup = AddSetup();
    Step();

    ASSERT_TRUE(setup->character);
    EXPECT_EQ(setup->character->name(), "Anton");
    EXPECT_EQ(setup->character->transform()->parent(), cameraHolder->transform());
    EXPECT_EQ(setup->character->transform()->position(), glm::vec3(0.0f));  // world placement kept

    auto* holder = setup->GetComponent<CharacterHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->character.get(), setup->character.get());
    // Two strands tagged "Hair1" and one tagged "Beard1". Head strands come first, so HairA is 0,
    // HairB is 1 and BeardA is 2.
    ASSERT_EQ(holder->hairCount, 3);
    EXPECT_TRUE(holder->hairs[1]->isBackHair);
    EXPECT_TRUE(holder->hairs[2]->isBeard);
    EXPECT_FLOAT_EQ(holder->hairs[0]->curlFactor, 0.5f);  // the preset
    EXPECT_TRUE(holder->hairs[0]->customLineRenderer->flipped);
    EXPECT_NE(holder->toolImplementations[kComb], nullptr);  // the holder has started

    auto* renderer = setup->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMesh, holder->mergedMesh);
    ASSERT_EQ(renderer->bones.size(), 3u);
    // The bone order must match the strand order, since the vertices of the merged mesh refer to
    // their strand by bone index.
    EXPECT_EQ(renderer->bones[2].get(), holder->hairs[2]->transform());

    engine::GameObject* routerObject = engine::GameObject::Find("TouchHandler");
    ASSERT_NE(routerObject, nullptr);
    auto* router = routerObject->GetComponent<TouchHandler>();
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->characterHolder.get(), holder);
    EXPECT_NE(router->toolsTable.get(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Debug"), nullptr);
    EXPECT_NE(routerObject->GetComponent<DevelopmentToolKeys>(), nullptr)
        << "the number keys stay beside the table";
}

TEST_F(SetupSceneTest, IgnoreHaircutKeepsTheModelsLookAndDebugAddsTheSaver) {
    // The saver goes onto an object of this name if the scene has one; the set-up does not create
    // it, as the test above checks.
    engine::GameObject* debug = engine::GameObject::Create("Debug");
    SetupScene* setup = AddSetup(true);
    Step();
    auto* holder = setup->GetComponent<CharacterHolder>();
    ASSERT_EQ(holder->hairCount, 3);
    EXPECT_FLOAT_EQ(holder->hairs[0]->curlFactor, 0.0f);
    EXPECT_FALSE(holder->hairs[0]->customLineRenderer->flipped);
    // The preset would have made this 1.0.
    EXPECT_FLOAT_EQ(holder->hairs[0]->length, 1.3f);
    auto* saver = debug->GetComponent<SaveHair>();
    ASSERT_NE(saver, nullptr);
    EXPECT_FALSE(saver->showSaveButton);
    // No tools table in the scene: the router works without one.
    EXPECT_EQ(
        engine::GameObject::Find("TouchHandler")->GetComponent<TouchHandler>()->toolsTable.get(),
        nullptr);
}

TEST_F(SetupSceneTest, AMissingModelIsNamedInTheLogAndTheRestOfTheSetUpGoesOn) {
    // Has to be set before the Step, in which the set-up reads the name. The other tests leave it
    // alone and get Anton.
    SharedGameState::Instance().setCharacterName("Nobody");
    engine::LogCapture log;
    SetupScene* setup = AddSetup();
    Step();
    // The message spells the folder in lower case, unlike the "Characters" folder the fixture
    // writes to.
    EXPECT_TRUE(log.Contains("characters/Nobody", engine::LogLevel::Error));
    EXPECT_FALSE(setup->character);
    auto* holder = setup->GetComponent<CharacterHolder>();
    ASSERT_NE(holder, nullptr);
    // The holder is still made, only without strands, so the router has something to pass touches
    // to.
    EXPECT_EQ(holder->hairCount, 0);
    auto* router = engine::GameObject::Find("TouchHandler")->GetComponent<TouchHandler>();
    EXPECT_EQ(router->characterHolder.get(), holder);

    // A customer-less salon takes touches without harm.
    engine::GameObject::Create("UseToolCollider")->AddComponent<engine::BoxCollider>();
    // The collider appears after the router has started, so some frames pass before the finger
    // goes down.
    Step(4);
    input->InjectFingerDown(0, {640, 400});
    Step(3);
    // The touch goes to the character side even though there is no strand to work on.
    EXPECT_EQ(router->receiver, kTouchReceiverCharacter);
    input->InjectFingerUp(0, {640, 400});
    // These frames carry the end of the touch through a holder with nothing in it.
    Step(3);
}

TEST_F(SetupSceneTest, ASalonSceneFileNamesTheSetUpAndItsFields) {
    // The field cameraHolder points to the chair through its id, not its name, so the customer
    // must end up under "Chair" and not under the fixture's CameraHolder.
    assets.Write("Scenes/MiniSalon.json", R"({"objects": [
      {"id": 1, "name": "Chair"},
      {"name": "SetupScene", "components": [
        {"type": "SetupScene", "fields": {"cameraHolder": {"ref": 1}, "IgnoreHaircut": true}}]},
      {"name": "UseToolCollider", "layer": 10,
       "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 0.1]}}]}]})");
    ASSERT_TRUE(eng->scenes().LoadSceneNow("MiniSalon"));
    Step();
    engine::GameObject* setupObject = engine::GameObject::Find("SetupScene");
    ASSERT_NE(setupObject, nullptr);
    auto* setup = setupObject->GetComponent<SetupScene>();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->IgnoreHaircut);
    ASSERT_TRUE(setup->character);
    EXPECT_EQ(setup->character->transform()->parent()->gameObject()->name(), "Chair");
    EXPECT_EQ(setupObject->GetComponent<CharacterHolder>()->hairCount, 3);
    auto* router = engine::GameObject::Find("TouchHandler")->GetComponent<TouchHandler>();
    // Here the collider is in the scene from the start, and one frame is enough for the router to
    // have it.
    EXPECT_EQ(router->salonCollider->gameObject()->name(), "UseToolCollider");
}
