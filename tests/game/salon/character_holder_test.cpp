#include "game/salon/character_holder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_file.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/hair/custom_line_renderer.h"
#include "game/salon/salon_components.h"
#include "game/salon_fixture.h"
#include "game/tools/case_name.h"
#include "game/tools/tool_sounds.h"

using namespace salon;
using salon::testing::RecordingTool;
using salon::testing::SalonTest;

namespace {
constexpr int kN = 18;
}

TEST_F(SalonTest, StrandsAreMergedIntoOneMeshInTagOrder) {
    CharacterHolder* holder = MakeHolder(3, 2, true);
    ASSERT_EQ(holder->hairCount, 6);
    const char* expected[] = {"Hair0", "Hair1", "Hair2", "Beard0", "Beard1", "Mustache"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(holder->hairs[k]->gameObject()->name(), expected[k]);
    EXPECT_TRUE(holder->hairs[5]->isBeard && holder->hairs[5]->isMustache);
    EXPECT_TRUE(holder->hairs[3]->isBeard && !holder->hairs[3]->isMustache);
    EXPECT_FLOAT_EQ(holder->hairs[0]->length, 1.3f);
    EXPECT_FLOAT_EQ(holder->hairs[3]->length, 1.0f);
    EXPECT_FLOAT_EQ(holder->hairs[5]->length, 0.5f);

    const engine::Mesh& mesh = *holder->mergedMesh;
    EXPECT_EQ(mesh.name, "SetupScene");
    ASSERT_EQ(mesh.vertexCount(), 6 * 2 * kN);
    EXPECT_EQ(mesh.vertices(), *holder->vertices);
    EXPECT_EQ(mesh.colors32(), *holder->colors);
    EXPECT_EQ(mesh.uv(), *holder->uv);
    ASSERT_EQ(mesh.bindposes().size(), 6u);
    for (const glm::mat4& pose : mesh.bindposes()) EXPECT_EQ(pose, glm::mat4(1.0f));
    for (int v = 0; v < mesh.vertexCount(); ++v) {
        EXPECT_EQ(mesh.boneWeights()[v].boneIndex0, v / (2 * kN)) << v;
        EXPECT_FLOAT_EQ(mesh.boneWeights()[v].weight0, 1.0f);
    }

    for (int k = 0; k < 6; ++k) {
        Hair* hair = holder->hairs[k];
        CustomLineRenderer* ribbon = hair->customLineRenderer.get();
        EXPECT_EQ(ribbon->indexOffset, 2 * kN * k);
        EXPECT_EQ(ribbon->m_Mesh, holder->mergedMesh);
        EXPECT_EQ(ribbon->vertices, holder->vertices);
        EXPECT_EQ(ribbon->colors, holder->colors);
        EXPECT_EQ(ribbon->uv, holder->uv);
        // The local x scale carried the width and is then reset.
        EXPECT_FLOAT_EQ(ribbon->width, 0.02f * 1.3f);
        EXPECT_EQ(hair->transform()->localScale(), glm::vec3(1.0f));
        // Strand k's slice holds its own ribbon, in its own local space: a straight strand
        // along +y has its even vertices at -width and its odd ones at +width.
        for (int i = 0; i < kN; ++i) {
            const glm::vec3 point = ribbon->m_Points[i].position;
            EXPECT_NEAR(mesh.vertices()[2 * kN * k + 2 * i].x, point.x - ribbon->width, 1e-5f);
            EXPECT_NEAR(mesh.vertices()[2 * kN * k + 2 * i + 1].x, point.x + ribbon->width, 1e-5f);
            EXPECT_EQ(mesh.colors32()[2 * kN * k + 2 * i], ribbon->m_Points[i].color);
        }
        // Triangles point into the strand's own slice.
        EXPECT_EQ(mesh.triangles()[6 * kN * k], 2 * kN * k);
        EXPECT_EQ(mesh.triangles()[6 * kN * k + 5], 2 * kN * k + 3);
    }
    // One renderer draws them all, with the strands' material; their own renderers go.
    ASSERT_TRUE(holder->mr);
    EXPECT_EQ(holder->mr->sharedMesh, holder->mergedMesh);
    EXPECT_EQ(holder->mr->sharedMaterial(), hairMaterial);
    EXPECT_EQ(CustomLineRenderer::mat, hairMaterial);
    ASSERT_EQ(holder->mr->bones.size(), 6u);
    Step();
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(holder->mr->bones[k].get(), holder->hairs[k]->transform());
        EXPECT_EQ(holder->hairs[k]->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_EQ(holder->hairs[k]->GetComponent<engine::MeshFilter>(), nullptr);
    }
    // Authoring colours come in with their alpha forced opaque.
    EXPECT_EQ(holder->hairs[0]->rootColor, (engine::Color32{60, 40, 20, 255}));
}

TEST_F(SalonTest, ACharacterWithoutBeardYieldsOnlyHeadStrands) {
    CharacterHolder* holder = MakeHolder(4);
    EXPECT_EQ(holder->hairCount, 4);
    EXPECT_EQ(holder->mergedMesh->vertexCount(), 4 * 2 * kN);
}

TEST_F(SalonTest, TheModelsOwnHairGroupIsSwitchedOff) {
    engine::GameObject* setup = engine::GameObject::Create("SetupScene");
    auto* holder = setup->AddComponent<CharacterHolder>();
    engine::GameObject* model = MakeCharacter(1);
    engine::GameObject* group = engine::GameObject::Create("HeadHairGroup");
    group->transform()->SetParent(model->transform(), false);
    holder->character = model;
    holder->SetupHair();
    EXPECT_FALSE(group->activeSelf());
    EXPECT_TRUE(model->activeSelf());
}

// Touch frames are driven by hand here; the router's own tests cover who calls HandleInput.
class HolderTouchTest : public SalonTest {
  protected:
    void SetUp() override {
        SalonTest::SetUp();
        holder = MakeHolder(3);
        Step();  // Start: the table of behaviours exists from here on
        comb = Install(holder, kComb);
    }
    void Press(glm::vec2 at) {
        input->InjectFingerDown(0, at);
        Step();
    }
    void Drag(glm::vec2 to) {
        input->InjectFingerMove(0, to);
        Step();
        holder->HandleInput(0);
    }
    void Release(glm::vec2 at) {
        input->InjectFingerUp(0, at);
        holder->touchUp();
        Step();
    }

    CharacterHolder* holder = nullptr;
    RecordingTool* comb = nullptr;
};

TEST_F(HolderTouchTest, TheFirstFrameOfATouchOnlyRecordsThePosition) {
    const std::vector<glm::vec3> before = *holder->vertices;
    Press(ScreenOf({0.1f, 1.5f, 0}));
    holder->HandleInput(0);
    EXPECT_TRUE(comb->actions.empty());
    EXPECT_EQ(*holder->vertices, before);
    ASSERT_TRUE(holder->lastMousePosition);
    EXPECT_NEAR(holder->lastMousePosition->p.x, 0.1f, 1e-4f);

    Drag(ScreenOf({0.3f, 1.5f, 0}));
    ASSERT_EQ(comb->actions.size(), 1u);
    EXPECT_NEAR(comb->actions[0].first.x, 0.3f, 1e-4f);
    EXPECT_NEAR(comb->actions[0].second.x, 0.1f, 1e-4f);
    EXPECT_NEAR(comb->actions[0].first.z, 0.0f, 1e-5f);

    // A new touch starts over with a recording frame.
    Release(ScreenOf({0.3f, 1.5f, 0}));
    EXPECT_FALSE(holder->lastMousePosition);
    Press(ScreenOf({0.2f, 1.5f, 0}));
    holder->HandleInput(0);
    EXPECT_EQ(comb->actions.size(), 1u);
}

TEST_F(HolderTouchTest, StrandsSettleForExactlyTenFramesAfterAStrokeAndNotWhileHeld) {
    // The stroke asks for ten settling frames; each strand counts the UpdateHair calls it
    // gets through growth frames (one 0.005 step per call), with far more than ten pending.
    comb->onAction = [](RecordingTool& tool) {
        for (Hair* hair : tool.c->hairs) hair->growFrame = 100;
        tool.c->hairUpdates = 10;
    };
    auto updatesOf = [](const Hair* hair) { return 100 - hair->growFrame; };
    Press(ScreenOf({0.1f, 1.5f, 0}));
    holder->HandleInput(0);
    Drag(ScreenOf({0.2f, 1.4f, 0}));
    for (int frame = 0; frame < 5; ++frame) {
        Step();  // the finger stays down: no settling, however many frames are asked for
        EXPECT_EQ(updatesOf(holder->hairs[1]), 0);
        EXPECT_EQ(holder->hairUpdates, 10);
    }

    Release(ScreenOf({0.2f, 1.4f, 0}));  // this frame's update already sees the finger up
    for (int frame = 1; frame <= 15; ++frame) {
        for (const Hair* hair : holder->hairs)
            ASSERT_EQ(updatesOf(hair), std::min(frame, 10)) << frame;
        EXPECT_EQ(holder->mergedMesh->vertices(), *holder->vertices);
        Step();
    }
    EXPECT_EQ(holder->hairUpdates, 0);
    EXPECT_NEAR(holder->hairs[0]->length, 1.3f + 10 * 0.005f, 1e-5f);
}

TEST_F(HolderTouchTest, EndingATouchDeactivatesTheToolAndLetsGoOfTheStrands) {
    for (Hair* hair : holder->hairs) hair->wasGrabbedLastFrame = true;
    holder->touchUp();
    EXPECT_EQ(comb->deactivations, 1);
    for (Hair* hair : holder->hairs) EXPECT_FALSE(hair->wasGrabbedLastFrame);
}

TEST_F(HolderTouchTest, ChangingToolsDeactivatesTheOldBehaviourOnly) {
    RecordingTool* scissors = Install(holder, kCut);
    auto& state = SharedGameState::Instance();
    state.setActiveTool(kCut);  // from the comb
    EXPECT_EQ(comb->deactivations, 1);
    state.setActiveTool(kComb);  // from the scissors
    EXPECT_EQ(scissors->deactivations, 1);
    state.setActiveTool(kNoTool);
    state.setActiveTool(kCut);  // from no tool: nothing to deactivate
    EXPECT_EQ(comb->deactivations, 2);
    EXPECT_EQ(scissors->deactivations, 1);
}

TEST_F(HolderTouchTest, ToolChangesAreHeardAgainAfterTheHolderIsEnabledAgain) {
    auto& state = SharedGameState::Instance();
    holder->SetEnabled(false);
    state.setActiveTool(kCut);  // not heard while disabled
    EXPECT_EQ(comb->deactivations, 0);
    state.setActiveTool(kComb);
    holder->SetEnabled(true);
    state.setActiveTool(kCut);
    EXPECT_EQ(comb->deactivations, 1);
}

TEST_F(HolderTouchTest, TheToolTableHoldsTheBehavioursThatExistButNoneForNoTool) {
    CharacterHolder* fresh = MakeHolder(1);
    Step();
    EXPECT_EQ(fresh->toolImplementations[kNoTool], nullptr);
    for (ActiveTool tool : {kComb, kCut, kCamera})
        EXPECT_NE(fresh->toolImplementations[tool], nullptr) << tool;
    for (int tool = 1; tool < kToolCount; ++tool) {
        if (!fresh->toolImplementations[tool]) continue;
        EXPECT_EQ(fresh->toolImplementations[tool]->c, fresh) << tool;
    }
}

// Number keys can pick a tool whose behaviour does not exist yet: its slot is empty.
TEST_F(HolderTouchTest, ATouchWithAToolThatHasNoBehaviourChangesNothing) {
    holder->toolImplementations[kCurl].reset();
    auto& state = SharedGameState::Instance();
    state.setActiveTool(kCurl);
    const std::vector<glm::vec3> before = *holder->vertices;
    Press(ScreenOf({0.1f, 1.5f, 0}));
    holder->HandleInput(0);
    Drag(ScreenOf({0.3f, 1.4f, 0}));
    Release(ScreenOf({0.3f, 1.4f, 0}));
    state.setActiveTool(kComb);
    EXPECT_EQ(*holder->vertices, before);
    EXPECT_TRUE(comb->actions.empty());
    EXPECT_EQ(comb->deactivations, 1);  // only by the change away from the comb
}

TEST_F(HolderTouchTest, ARenderOnlyHolderDoesNoPerFrameWork) {
    CharacterHolder* still = MakeHolder(2);
    still->ignoreAll = true;
    still->hairUpdates = 5;
    for (Hair* hair : still->hairs) hair->goDownFramesLeft = 5;
    Step(3);
    EXPECT_EQ(still->hairUpdates, 5);
    EXPECT_EQ(still->toolImplementations[kCurl], nullptr);
}

TEST_F(SalonTest, EndingATouchSilencesTheToolLoopsOfTheSalonSounds) {
    engine::Audio::Install(*eng, engine::AudioDeviceKind::Null);
    engine::GameObject* sounds = engine::GameObject::Create("Sounds");
    auto* toolSounds = sounds->AddComponent<ToolSounds>();
    auto* shower = sounds->AddComponent<engine::AudioSource>();
    const std::vector<float> second(44100, 0.0f);
    shower->SetClip(engine::AudioClip::FromSamples("shower", second, 1, 44100));
    shower->loop = true;
    toolSounds->shower = shower;
    CharacterHolder* holder = MakeHolder(1);
    Step();
    ASSERT_EQ(holder->toolSounds.get(), toolSounds);
    shower->Play();
    Step();
    ASSERT_TRUE(shower->isPlaying());
    holder->touchUp();
    EXPECT_FALSE(shower->isPlaying());
}

// What a frame hands the mesh: each array the strands wrote, once, however many strands wrote
// it, and nothing else.
TEST_F(HolderTouchTest, AFrameHandsTheMeshEachChangedArrayOnce) {
    const engine::Mesh& mesh = *holder->mergedMesh;
    const auto versions = [&] {
        return std::array<std::uint64_t, 3>{mesh.version(engine::Mesh::kPositions),
                                            mesh.version(engine::Mesh::kColors),
                                            mesh.version(engine::Mesh::kUV)};
    };
    struct Case {
        const char* change;
        std::function<void(Hair&)> apply;
        std::array<std::uint64_t, 3> handed;  // positions, colours, texture coordinates
    } cases[] = {
        {"nothing", [](Hair&) {}, {0, 0, 0}},
        {"colours", [](Hair& h) { h.UpdateColors(); }, {0, 1, 0}},
        {"curl",
         [](Hair& h) {
             h.curlFactor = 0.5f;
             h.updateCurlFactor();
         },
         {0, 0, 1}},
        // A new shape also gives the root its colour for the new direction.
        {"shape",
         [](Hair& h) {
             h.p[1].x += 0.01f;
             h.UpdatePositions();
         },
         {1, 1, 0}},
        {"everything",
         [](Hair& h) {
             h.UpdatePositions();
             h.UpdateColors();
             h.updateCurlFactor();
         },
         {1, 1, 1}},
    };
    Press(ScreenOf({0.1f, 1.5f, 0}));
    holder->HandleInput(0);
    Step();
    for (const Case& c : cases) {
        comb->onAction = [&](RecordingTool& tool) {
            for (Hair* hair : tool.c->hairs) c.apply(*hair);
        };
        Drag(ScreenOf({0.2f, 1.5f, 0}));
        const auto before = versions();
        Step();
        const auto after = versions();
        for (int a = 0; a < 3; ++a) EXPECT_EQ(after[a] - before[a], c.handed[a]) << c.change << a;
        EXPECT_EQ(mesh.vertices(), *holder->vertices) << c.change;
        EXPECT_EQ(mesh.colors32(), *holder->colors) << c.change;
        EXPECT_EQ(mesh.uv(), *holder->uv) << c.change;
    }
}

// The comb and the scissors with a strand whose object is destroyed in the middle of the
// stroke: the holder and the tool drop it from then on (the sanitizer build would see a
// touch of the freed strand), the rest of the head goes on being worked, and nothing is drawn
// where the strand was.
struct GoneStrandCase {
    const char* what;
    ActiveTool tool;
    bool immediately;  // DestroyImmediate, or Destroy at the end of the frame
};

class StrandGoneMidStrokeTest : public SalonTest,
                                public ::testing::WithParamInterface<GoneStrandCase> {};

TEST_P(StrandGoneMidStrokeTest, TheNextFramesNeitherCrashNorTouchIt) {
    CharacterHolder* holder = MakeHolder(3);
    Step();
    SharedGameState::Instance().setActiveTool(GetParam().tool);
    const float lengthBefore = holder->hairs[2]->length;
    const std::array<glm::vec2, 4> shapeBefore = holder->hairs[2]->p;

    // Across the three strands (x = 0, 0.1, 0.2), the strand in the middle gone after two frames.
    auto at = [&](int frame) { return ScreenOf({-0.05f + 0.07f * frame, 1.62f, 0}); };
    input->InjectFingerDown(0, at(0));
    Step();
    holder->HandleInput(0);
    for (int frame = 1; frame <= 6; ++frame) {
        if (frame == 3) {
            engine::GameObject* strand = holder->hairs[1]->gameObject();
            if (GetParam().immediately)
                engine::DestroyImmediate(strand);
            else
                engine::Destroy(strand);
            EXPECT_EQ(holder->hairs[1], nullptr);
        }
        input->InjectFingerMove(0, at(frame));
        Step();
        holder->HandleInput(0);
    }
    input->InjectFingerUp(0, at(6));
    holder->touchUp();
    Step(12);  // settling

    int live = 0;
    for (const Hair* hair : holder->hairs) live += hair != nullptr;
    EXPECT_EQ(live, 2);
    EXPECT_EQ(holder->hairs[1], nullptr);
    const bool worked =
        holder->hairs[2]->length < lengthBefore || holder->hairs[2]->p != shapeBefore;
    EXPECT_TRUE(worked) << "the strand after the gone one is still worked on";
    const std::vector<glm::vec3>& drawn = holder->mergedMesh->vertices();
    for (int v = 2 * kN; v < 4 * kN; ++v) EXPECT_EQ(drawn[v], glm::vec3(0.0f)) << v;
    EXPECT_EQ(drawn, *holder->vertices);
}

INSTANTIATE_TEST_SUITE_P(
    CombAndScissors, StrandGoneMidStrokeTest,
    ::testing::Values(GoneStrandCase{"comb, destroyed at once", kComb, true},
                      GoneStrandCase{"comb, destroyed at the end of the frame", kComb, false},
                      GoneStrandCase{"scissors, destroyed at once", kCut, true},
                      GoneStrandCase{"scissors, destroyed at the end of the frame", kCut, false}),
    salon::testing::CaseName());

TEST_F(SalonTest, AStrandCountInASceneFileIsNotTakenForStrandsThatWereNeverBuilt) {
    RegisterSalonComponents();
    // What a scene file may hold of the holder's run-time state: one strand, none built.
    const auto scene = nlohmann::json::parse(R"({"objects": [{"name": "Holder", "components": [
        {"type": "CharacterHolder", "fields": {"hairCount": 1, "hairUpdates": 3}}]}]})");
    ASSERT_TRUE(engine::BuildSceneFromJson(scene, eng->scenes().activeScene(), "Scenes/Odd.json"));
    auto* holder = engine::GameObject::Find("Holder")->GetComponent<CharacterHolder>();
    ASSERT_NE(holder, nullptr);
    for (int frame = 0; frame < 60; ++frame) eng->Step(kDt);
    EXPECT_EQ(holder->hairCount, 0);
    EXPECT_EQ(holder->hairUpdates, 0);
}
