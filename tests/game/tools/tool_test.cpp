/*
 * Drives Tool and InteractiveTool through their active and inactive poses and checks which clip
 * runs on which object. The fixture wires the objects up but steps no frame, so a test can still
 * name custom clips or remove one before the tool shows its first pose in the first Step.
 */
#include "game/tools/tool.h"

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/tools/interactive_tool.h"
#include "support/clip_player.h"

using namespace salon;

namespace {

constexpr float kDt = 0.1f;

// A table tool: the holder carries the selection clips, the model the custom ones.
class ToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("Scissors");
        engine::GameObject* holderObject = engine::GameObject::Create("ModelHolder");
        engine::GameObject* modelObject = engine::GameObject::Create("Model");
        holder = PlayerWith(holderObject, {"ToolSelectionActive", "ToolSelectionInactive"});
        model = PlayerWith(modelObject, {"ToolSelectionInactive", "open", "close", "idle"});
        tool = go->AddComponent<Tool>();
        tool->toolId = kCut;
        tool->modelHolder = holderObject;
        tool->mainModel = modelObject;
    }
    // Silences both players, so that a later isPlaying() can be true only if the call under test
    // has started a clip again.
    void StopAll() {
        holder->Stop();
        model->Stop();
    }

    engine::Engine eng;
    engine::Animation* holder = nullptr;
    engine::Animation* model = nullptr;
    Tool* tool = nullptr;
};

}  // namespace

TEST_F(ToolTest, StartsPutBackAndEachPoseIsShownOnlyOnce) {
    eng.Step(kDt);
    EXPECT_FALSE(tool->isActive);
    EXPECT_TRUE(holder->IsPlaying("ToolSelectionInactive"));

    // The put-back clip from the first frame may still be running; without this stop a repeated
    // call could not be told from a call that does nothing.
    StopAll();
    tool->playInactiveAnimation();  // already put back
    EXPECT_FALSE(holder->isPlaying());

    tool->playActiveAnimation();
    EXPECT_TRUE(tool->isActive);
    EXPECT_TRUE(holder->IsPlaying("ToolSelectionActive"));
    StopAll();
    tool->playActiveAnimation();  // already picked
    EXPECT_FALSE(holder->isPlaying());
}

TEST_F(ToolTest, CustomClipsPlayOnTheModelEvenWhenTheSelectionClipsAreSkipped) {
    // The flag silences the holder's selection clips only: the custom clips on the model are
    // expected to play in both poses.
    tool->skipActiveAndInactiveAnimations = true;
    tool->customAnimationActive = "open";
    tool->customAnimationInactive = "close";
    tool->customAnimationIdle = "idle";
    eng.Step(kDt);
    EXPECT_FALSE(holder->isPlaying());
    EXPECT_TRUE(model->IsPlaying("close"));

    tool->playActiveAnimation();
    EXPECT_FALSE(holder->isPlaying());
    EXPECT_TRUE(model->IsPlaying("open"));
    // Twelve frames of 0.1 s give 1.2 s, enough for "open" to end and the queued "idle" to take
    // over.
    for (int frame = 0; frame < 12; ++frame) eng.Step(kDt);
    EXPECT_TRUE(model->IsPlaying("idle"));  // queued behind the active clip
}

TEST_F(ToolTest, ToolWithoutAnyPutBackClipStaysShownAsPicked) {
    // The holder keeps its own clip of this name, so it is the model's copy that decides whether
    // the tool can be put back.
    model->RemoveClip("ToolSelectionInactive");
    eng.Step(kDt);
    EXPECT_TRUE(tool->isActive);
    EXPECT_FALSE(holder->isPlaying());
}

TEST(InteractiveToolTest, PlaysItsActiveClipAndFadesToItsInactiveOne) {
    engine::Engine eng;
    engine::GameObject* modelObject = engine::GameObject::Create("Sink");
    engine::Animation* player = PlayerWith(modelObject, {"on", "off"});
    auto* tool = engine::GameObject::Create("SinkTool")->AddComponent<InteractiveTool>();
    tool->mainModel = modelObject;
    tool->activeAnimationName = "on";
    tool->inactiveAnimationName = "off";

    tool->setActive();
    EXPECT_TRUE(player->IsPlaying("on"));
    tool->setInactive();
    EXPECT_TRUE(player->IsPlaying("off"));
    // Four frames make 0.4 s, clear of the 0.3 s fade; three would end right on its edge.
    for (int frame = 0; frame < 4; ++frame) eng.Step(kDt);
    EXPECT_FALSE(player->IsPlaying("on"));  // faded out within 0.3 s
}
