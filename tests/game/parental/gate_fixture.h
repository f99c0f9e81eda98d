#pragma once
// The gate prefabs on the generated assets, with input installed, English texts and a fixed
// year (2026) and frame time; taps go through the real event system.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/content/generated_assets_fixture.h"
#include "game/localization/localization_manager.h"
#include "game/parental/parental_lock.h"
#include "game/parental/parental_lock_panel.h"

namespace salon::testing {

constexpr int kThisYear = 2026;

class GateTest : public OnGeneratedAssets<> {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        OnGeneratedAssets::SetUp();
        input = &engine::Input::Install(*eng);
        LocalizationManager::ResetForTests();
        LocalizationManager::UseLanguageForThisRun("en");
        SoundManager::ResetForTests();
        ParentalLock::visible = false;
    }
    void TearDown() override {
        OnGeneratedAssets::TearDown();
        LocalizationManager::ResetForTests();
        SoundManager::ResetForTests();
        ParentalLock::visible = false;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng->Step(kDt);
    }
    /// A finger tap on the middle of a button, over two frames.
    void Tap(const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        // Laid out for the screen as it is now, as the event system will see it.
        std::vector<engine::Canvas*> canvases;
        engine::Canvas::CollectRootCanvases(canvases);
        for (engine::Canvas* canvas : canvases) canvas->UpdateLayout();
        const glm::vec2 at = button->GetComponent<engine::RectTransform>()->worldRect().center();
        input->InjectFingerDown(0, at);
        Step();
        input->InjectFingerUp(0, at);
        Step();
    }
    /// Two fingers side by side travel `move` pixels the same way, then lift.
    void TwoFingerSwipe(glm::vec2 move) {
        const glm::vec2 a(500, 400), b(700, 400);
        input->InjectFingerDown(0, a);
        input->InjectFingerDown(1, b);
        Step();
        for (int i = 1; i <= 4; ++i) {
            input->InjectFingerMove(0, a + move * (i / 4.0f));
            input->InjectFingerMove(1, b + move * (i / 4.0f));
            Step();
        }
        input->InjectFingerUp(0, a + move);
        input->InjectFingerUp(1, b + move);
        Step();
    }
    /// 100 pixels that way.
    static glm::vec2 Towards(engine::SwipeDirection d) {
        switch (d) {
            case engine::SwipeDirection::Right:
                return {100, 0};
            case engine::SwipeDirection::Left:
                return {-100, 0};
            case engine::SwipeDirection::Up:
                return {0, 100};
            case engine::SwipeDirection::Down:
                return {0, -100};
        }
        return {};
    }
    static void SetScreen(int width, int height) {
        engine::Screen::Current().width = width;
        engine::Screen::Current().height = height;
    }
    static std::string DigitsShown(const ParentalLockPanel& panel) {
        std::string shown;
        for (const auto& text : panel.selectedLayout()->_digits._texts) shown += text->text();
        return shown;
    }

    engine::Input* input = nullptr;
};

/// Records every state change it is told.
struct RecordingListener : ParentalLockPanel::IStateChangeListener {
    std::vector<std::pair<ParentalLockPanel::State, ParentalLockPanel::State>> changes;
    void ParentalLockAfterStateChange(ParentalLockPanel::State from,
                                      ParentalLockPanel::State to) override {
        changes.emplace_back(from, to);
    }
};

}  // namespace salon::testing
