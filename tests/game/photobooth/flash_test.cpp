#include "game/photobooth/flash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_module.h"

namespace salon {
namespace {

// What one frame's cover looked like.
enum class Cover { None, White, WhiteFading, BlackRising, BlackHeld, BlackFalling };

struct CoverRun {
    Cover cover;
    int frames;
};

class FlashTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        eng = std::make_unique<engine::Engine>();
        render = static_cast<engine::RenderModule*>(
            eng->AddModule(std::make_unique<engine::RenderModule>(nullptr)));
        holder = engine::GameObject::Create("Camera");
    }

    Cover Frame() {
        eng->Step(kDt);
        const auto& drawn = render->lastFrameOverlays();
        if (drawn.empty()) return Cover::None;
        const engine::Color c = drawn.back().color;
        const bool white = c.r > 0.5f;
        if (white) return c.a >= 1.0f ? Cover::White : Cover::WhiteFading;
        const float change = c.a - previousBlack_;
        previousBlack_ = c.a;
        if (std::abs(change) < 1e-4f) return Cover::BlackHeld;
        return change > 0.0f ? Cover::BlackRising : Cover::BlackFalling;
    }

    /// Frames until the Flash is gone, as runs of equal covers; the dimming is let go after
    /// `heldFrames` frames of it.
    std::vector<CoverRun> Record(int heldFrames) {
        std::vector<CoverRun> runs;
        int held = 0;
        for (int frame = 0; frame < 1000 && holder->GetComponent<Flash>(); ++frame) {
            const Cover cover = Frame();
            if (cover == Cover::BlackHeld && ++held == heldFrames)
                holder->GetComponent<Flash>()->removeBlack();
            if (runs.empty() || runs.back().cover != cover) runs.push_back({cover, 0});
            ++runs.back().frames;
        }
        return runs;
    }

    std::unique_ptr<engine::Engine> eng;
    engine::RenderModule* render = nullptr;
    engine::GameObject* holder = nullptr;
    float previousBlack_ = 0.0f;
};

TEST_F(FlashTest, FlashPauseAndDimmingLastTheirTimes) {
    auto* flash = holder->AddComponent<Flash>();
    flash->flash();
    flash->removeFlash();  // the photo is taken at once: the white lasts its least
    const std::vector<CoverRun> runs = Record(20);

    // Frames at 1/60 s: the press's frame, 0.1 s in and 0.5 s held, 1.25 s out, 1 s of
    // nothing, 0.5 s dimming in, held (and the first frame of its going), 0.5 s out.
    const std::vector<CoverRun> expected = {
        {Cover::None, 1},          {Cover::White, 36},       {Cover::WhiteFading, 75},
        {Cover::None, 60},         {Cover::BlackRising, 30}, {Cover::BlackHeld, 21},
        {Cover::BlackFalling, 30},
    };
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].cover, expected[i].cover) << "run " << i;
        EXPECT_NEAR(runs[i].frames, expected[i].frames, 1) << "run " << i;
    }
    EXPECT_EQ(holder->GetComponent<Flash>(), nullptr);
}

TEST_F(FlashTest, TheWhiteStaysWhileTheFlashIsHeld) {
    auto* flash = holder->AddComponent<Flash>();
    flash->flash();
    for (int i = 0; i < 120; ++i) ASSERT_NE(Frame(), Cover::WhiteFading);
    flash->removeFlash();
    int white = 0;
    while (Frame() == Cover::White) ++white;
    EXPECT_LE(white, 1);  // held well past its least: it fades at once
}

}  // namespace
}  // namespace salon
