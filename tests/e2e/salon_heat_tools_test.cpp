// Each heat tool, picked with its development key and dragged across the real customer's
// fringe, changes the curl or frizz of the strands it passes, which show other atlas frames
// in the merged mesh; its loop plays and the steam follows the finger while the finger is
// down, and both stop after the release.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/state_dump.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "game/tools/case_name.h"
#include "game/tools/tool_sounds.h"
#include "salon_session.h"

using namespace salon;

namespace {

struct HeatToolCase {
    const char* what;
    int key;
    ActiveTool tool;
    engine::Ref<engine::AudioSource> ToolSounds::*loop;
    bool (*styled)(const Hair&);
};

class SalonHeatToolTest : public salon::e2e::SalonSession,
                          public ::testing::WithParamInterface<HeatToolCase> {
  protected:
    void Pick(int key) {
        input->InjectKeyDown(key);
        Step();
        input->InjectKeyUp(key);
        Step();
    }
    /// Down on the forehead, then slowly back and forth across the fringe; the last
    /// position is returned so the release can happen there.
    glm::vec3 Drag(int frames) {
        const glm::vec3 start{-0.3f, 2.35f, 0.0f};
        input->InjectFingerDown(0, Screen(start));
        Step();
        glm::vec3 at = start;
        for (int i = 1; i <= frames; ++i) {
            const float sweep = static_cast<float>(i % 40) / 40.0f;
            at = start + glm::vec3(0.8f * (i / 40 % 2 == 0 ? sweep : 1.0f - sweep), 0.0f, 0.0f);
            input->InjectFingerMove(0, Screen(at));
            Step();
        }
        return at;
    }
    void Release(glm::vec3 at) {
        input->InjectFingerUp(0, Screen(at));
        Step();
    }
};

/// The Hair fields of every strand in a state dump, by object name.
void CollectHairFields(const nlohmann::json& node, std::map<std::string, nlohmann::json>& out) {
    if (!node.is_object()) return;
    for (const auto& component : node.value("components", nlohmann::json::array()))
        if (component.value("type", "") == "Hair")
            out[node.value("name", "")] = component["fields"];
    for (const char* key : {"scenes", "objects", "children"})
        if (node.contains(key))
            for (const auto& child : node[key]) CollectHairFields(child, out);
}

bool Curled(const Hair& hair) {
    return hair.curlFactor > 0.0f;
}
bool Frizzed(const Hair& hair) {
    return hair.frizzFactor > 0.0f;
}
bool StraightenedFromCurl(const Hair& hair) {
    return hair.curlFactor < 0.5f;
}

}  // namespace

TEST_P(SalonHeatToolTest, DragAcrossTheFringeStylesItWithLoopAndSteam) {
    const HeatToolCase& c = GetParam();
    if (c.tool == kStraighten) {  // something to straighten: a curled head
        for (Hair* hair : holder->hairs) {
            hair->curlFactor = 0.5f;
            hair->updateCurlFactor();
        }
        Step();
    }
    const std::vector<glm::vec2> uvBefore = holder->mergedMesh->uv();
    Pick(c.key);
    ASSERT_EQ(SharedGameState::Instance().activeTool(), c.tool);

    engine::GameObject* steamObject = engine::GameObject::Find("CurlSteamParticle");
    ASSERT_NE(steamObject, nullptr);
    auto* steam = steamObject->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(steam, nullptr);
    const glm::vec3 at = Drag(80);
    EXPECT_TRUE(steam->isEmitting());
    EXPECT_GT(steam->particleCount(), 0);
    EXPECT_NEAR(steam->transform()->position().x, at.x, 0.05f);
    EXPECT_FLOAT_EQ(steam->transform()->position().z, 0.3f);
    const engine::AudioSource* loop = (holder->toolSounds.get()->*c.loop).get();
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->isPlaying());

    int styled = 0;
    for (const Hair* hair : holder->hairs) styled += c.styled(*hair);
    EXPECT_GT(styled, 5);
    EXPECT_LT(styled, holder->hairCount);  // a drag across the fringe leaves the back alone
    EXPECT_EQ(holder->mergedMesh->uv(), *holder->uv);
    EXPECT_NE(holder->mergedMesh->uv(), uvBefore);

    Release(at);
    Step(20);  // the loop fades out in ten steps of at least a frame each
    EXPECT_FALSE(steam->isEmitting());
    EXPECT_FALSE(loop->isPlaying());  // faded out

    // The dump shows what the tool did, strand by strand.
    std::map<std::string, nlohmann::json> dumped;
    CollectHairFields(engine::DumpEngineState(), dumped);
    int styledInDump = 0;
    for (const Hair* hair : holder->hairs) {
        const nlohmann::json& fields = dumped[hair->gameObject()->name()];
        ASSERT_TRUE(fields.is_object()) << hair->gameObject()->name();
        EXPECT_FLOAT_EQ(fields["curlFactor"].get<float>(), hair->curlFactor);
        EXPECT_FLOAT_EQ(fields["frizzFactor"].get<float>(), hair->frizzFactor);
        styledInDump += c.styled(*hair);
    }
    EXPECT_EQ(styledInDump, styled);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, SalonHeatToolTest,
    ::testing::Values(HeatToolCase{"curler", SDLK_2, kCurl, &ToolSounds::curl, &Curled},
                      HeatToolCase{"straightener", SDLK_3, kStraighten, &ToolSounds::straighten,
                                   &StraightenedFromCurl},
                      HeatToolCase{"frizzer", SDLK_9, kFrizz, &ToolSounds::frizz, &Frizzed}),
    salon::testing::CaseName());

// The fade-out of a tool loop leaves its source at volume 1, so a loop must sound as loud on
// its second stroke as on its first: its loudness lives in the clip, not in the scene.
TEST_P(SalonHeatToolTest, ALoopFadedOutSoundsAsLoudOnTheNextStroke) {
    const HeatToolCase& c = GetParam();
    const engine::AudioSource* loop = (holder->toolSounds.get()->*c.loop).get();
    ASSERT_NE(loop, nullptr);
    const float sceneVolume = loop->volume;
    Pick(c.key);
    const glm::vec3 firstEnd = Drag(30);
    const float firstStroke = loop->volume;
    Release(firstEnd);
    Step(20);
    ASSERT_FALSE(loop->isPlaying());
    const glm::vec3 at = Drag(30);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FLOAT_EQ(loop->volume, firstStroke);
    EXPECT_FLOAT_EQ(loop->volume, sceneVolume);
    Release(at);
}
