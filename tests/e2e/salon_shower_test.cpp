// The shower held over the real customer's head: the strands under it get wet (darker, and
// they hang lower), the water sound and the patter on the head run while it pours, and once
// the finger lifts the shower is put back, the sounds stop and the wet tips drip. Picked
// from the counter, it swings back there after use and is picked from there again.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/state_dump.h"
#include "engine/physics/collider.h"
#include "game/tools/shower_handle.h"
#include "game/tools/tool_sounds.h"
#include "salon_session.h"

using namespace salon;
using salon::e2e::SalonSession;

namespace {

int DripsInFlight() {
    engine::GameObject* holder = engine::GameObject::Find("BubbleParticlesHolder");
    if (!holder) return 0;
    int drips = 0;
    for (engine::Transform* child : holder->transform()->children())
        drips += child->gameObject()->name() == "DripDropFromHair";
    return drips;
}

float TipHeight(const Hair* hair) {
    return hair->transform()->TransformPoint({hair->p[3], 0.0f}).y;
}

}  // namespace

TEST_F(SalonSession, TheShowerHeldOverTheHeadSoaksTheHairWhichHangsLowerAndDrips) {
    input->InjectKeyDown(SDLK_5);
    Step();
    input->InjectKeyUp(SDLK_5);
    Step();
    ASSERT_EQ(SharedGameState::Instance().activeTool(), kShower);

    std::vector<float> tips;
    for (const Hair* hair : holder->hairs) tips.push_back(TipHeight(hair));
    auto* sounds = engine::GameObject::Find("Sounds")->GetComponent<ToolSounds>();

    // Down over the crown, then 3 s of water with the finger swaying a little.
    const glm::vec3 crown{0.25f, 2.55f, 0.0f};
    input->InjectFingerDown(0, Screen(crown));
    Step();
    for (int i = 1; i <= 180; ++i) {
        input->InjectFingerMove(0, Screen(crown + glm::vec3(0.05f * ((i / 20) % 2), 0.0f, 0.0f)));
        Step();
    }
    EXPECT_TRUE(sounds->shower->isPlaying());
    EXPECT_TRUE(sounds->showerHitsHead->isPlaying());
    const nlohmann::json dump = engine::DumpEngineState();
    input->InjectFingerUp(0, Screen(crown));
    Step();

    EXPECT_EQ(SharedGameState::Instance().activeTool(), kNoTool);  // picked again next time
    EXPECT_FALSE(sounds->shower->isPlaying());
    EXPECT_FALSE(sounds->showerHitsHead->isPlaying());

    int soaked = 0;
    for (int k = 0; k < holder->hairCount; ++k) {
        const Hair* hair = holder->hairs[k];
        const float x = hair->transform()->TransformPoint({hair->p[3], 0.0f}).x;
        if (hair->wetFactor == 0.0f) {
            // Dry strands hang outside the band of water.
            EXPECT_GT(std::abs(x - crown.x), 0.15f) << hair->gameObject()->name();
            continue;
        }
        EXPECT_LE(hair->wetFactor, 0.4f);
        if (hair->wetFactor < 0.4f || hair->isShaved) continue;
        ++soaked;
        EXPECT_LT(TipHeight(hair), tips[k]) << hair->gameObject()->name();
        const engine::Color32 tip = hair->customLineRenderer->m_Points.back().color;
        EXPECT_LT(tip.r, hair->tipColor.r);  // darkened by the water
    }
    EXPECT_GT(soaked, 3);
    EXPECT_NE(dump.dump().find("\"wetFactor\":0.4"), std::string::npos);

    // The wet tips drip now and then while the strands settle.
    int mostDrips = 0;
    for (int i = 0; i < 120; ++i) {
        Step();
        mostDrips = std::max(mostDrips, DripsInFlight());
    }
    EXPECT_GT(mostDrips, 0);
    EXPECT_EQ(holder->hairUpdates, 0);
}

TEST_F(SalonSession, TheShowerPickedTwiceWorksThenSwingsBackToItsPlaceAndIsPickedAgain) {
    engine::GameObject* head = engine::GameObject::Find("ShowerHandle");
    ASSERT_NE(head, nullptr);
    const glm::vec3 place = head->transform()->position();
    const glm::vec2 onTable = Screen(head->GetComponent<engine::Collider>()->bounds().center);
    const glm::vec3 crown{0.25f, 2.55f, 0.0f};
    // Touched on the counter, dragged to the crown and held there.
    const auto showerFromTable = [&] {
        input->InjectFingerDown(0, onTable);
        Step();
        for (int i = 1; i <= 40; ++i) {
            input->InjectFingerMove(0, glm::mix(onTable, Screen(crown), std::min(1.0f, i / 20.0f)));
            Step();
        }
        EXPECT_TRUE(head->GetComponent<ShowerHandle>()->isActive) << "the water runs";
        input->InjectFingerUp(0, Screen(crown));
        Step();
    };

    for (int pick = 0; pick < 2; ++pick) {  // a second tap on the picked shower keeps it
        input->InjectFingerDown(0, onTable);
        Step();
        input->InjectFingerUp(0, onTable);
        Step();
        ASSERT_EQ(SharedGameState::Instance().activeTool(), kShower);
    }
    showerFromTable();
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kNoTool);
    Step(300);
    EXPECT_LT(glm::distance(head->transform()->position(), place), 0.01f) << "back on the counter";

    showerFromTable();  // picked from its place again, it pours again
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kNoTool);
}

TEST_F(SalonSession, TheShowerHeadStaysInSightBesideTheFingerAndUprightAllOverTheWindow) {
    engine::GameObject* head = engine::GameObject::Find("ShowerHandle");
    ASSERT_NE(head, nullptr);
    engine::Camera* camera = engine::Camera::main();
    const glm::vec2 window(camera->pixelWidth(), camera->pixelHeight());
    const glm::vec2 crown = Screen({0.25f, 2.55f, 0.0f});
    for (const glm::vec2 spot :
         {glm::vec2(20.0f, window.y - 20.0f), window - 20.0f,
          glm::vec2(window.x * 0.5f, window.y - 30.0f), glm::vec2(20.0f, window.y * 0.5f),
          glm::vec2(window.x - 20.0f, window.y * 0.5f)}) {
        SCOPED_TRACE(::testing::Message() << "finger at " << spot.x << ", " << spot.y);
        input->InjectKeyDown(SDLK_5);
        Step();
        input->InjectKeyUp(SDLK_5);
        Step();
        input->InjectFingerDown(0, crown);
        Step();
        for (int i = 1; i <= 80; ++i) {  // out from the crown, then held there
            input->InjectFingerMove(0, glm::mix(crown, spot, std::min(1.0f, i / 20.0f)));
            Step();
        }
        const glm::vec2 seen(camera->WorldToScreenPoint(head->transform()->position()));
        EXPECT_TRUE(seen.x > 0.0f && seen.y > 0.0f && seen.x < window.x && seen.y < window.y)
            << "in the window at " << seen.x << ", " << seen.y;
        EXPECT_LT(glm::distance(seen, spot), 0.1f * window.y) << "beside the finger";
        const glm::vec3 up = head->transform()->rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        EXPECT_GT(up.y, 0.7f) << "upright";
        input->InjectFingerUp(0, spot);
        Step();
    }
}
