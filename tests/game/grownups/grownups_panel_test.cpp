// The grown-ups' panel: nothing of it shows before the gate is passed, and once it is, every
// part answers a tap: the switches silence their sound group at once and stay saved, the
// volume follows the finger, the language changes, "reset styles" and "delete photos" act
// only on a second tap, quit asks the game to end and close takes the panel away.
#include "game/grownups/grownups_panel.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/platform/photo_album.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/game_object_utils.h"
#include "game/grownups/confirm_button.h"
#include "game/grownups/game_settings.h"
#include "game/grownups/grownups_button.h"
#include "game/grownups/sound_switch.h"
#include "game/grownups/volume_slider.h"
#include "game/parental/gate_fixture.h"
#include "game/parental/parental_gate.h"
#include "game/styles/style_store.h"

namespace salon::testing {
namespace {

// Opens the panel the way a player does, by typing a year on the gate, and finds its parts by
// object name.
class GrownupsPanelTest : public GateTest {
  protected:
    void SetUp() override {
        GateTest::SetUp();
        engine::Tween::Install(*eng);
        SetScreen(1280, 800);
    }

    /// Types a year on the gate that is up; true when one was.
    bool Answer(const std::string& year) {
        ParentalGate* gate = ParentalGate::Current();
        if (!gate) return false;
        // Set before any digit goes in, since the typed year is judged against it: 1980 passes and
        // 2020 does not.
        gate->panel()->currentYear = [] { return kThisYear; };
        for (char d : year) gate->panel()->OnButtonPressed(d - '0');
        Step();
        return true;
    }
    /// Opened the only way there is, through a passed gate.
    GrownupsPanel* Open() {
        // These checks do not stop the helper, so a failed opening comes back as null; callers
        // assert on the result before using the panel.
        EXPECT_TRUE(GrownupsPanel::OpenThroughGate());
        EXPECT_TRUE(Answer("1980"));
        Step();
        return GrownupsPanel::Current();
    }
    static engine::GameObject* Part(const char* name) {
        // Searches only below the panel, so an object of the same name elsewhere in the scene is
        // not picked up; null while no panel is up.
        engine::GameObject* panel = engine::GameObject::Find("GrownupsPanel");
        return panel ? GameObjectUtils::findChildNamed(name, panel) : nullptr;
    }
    template <typename T>
    static T* PartWith(const char* name) {
        engine::GameObject* go = Part(name);
        return go ? go->GetComponentInChildren<T>(true) : nullptr;
    }
    static engine::Button* ButtonOf(const char* name) {
        engine::GameObject* go = Part(name);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(GrownupsPanelTest, ShowsOnlyAfterTheGateIsPassed) {
    // A badge built by hand, without a scene; raising onClick stands in for the tap.
    auto* badge = engine::GameObject::Create("GrownupsButton");
    badge->AddComponent<engine::Button>();
    badge->AddComponent<GrownupsButton>();

    // Cancelled, and a year too young: the gate goes or shakes, no panel.
    badge->GetComponent<engine::Button>()->onClick.Raise();
    ASSERT_NE(ParentalGate::Current(), nullptr) << "the badge opens the gate";
    EXPECT_EQ(GrownupsPanel::Current(), nullptr);
    ParentalGate::Current()->panel()->OnButtonPressed(Cancel);
    Step(2);
    EXPECT_EQ(ParentalGate::Current(), nullptr);
    badge->GetComponent<engine::Button>()->onClick.Raise();
    // The refused year leaves the gate up. The 60 frames let it get ready for digits again, and
    // the next Answer types on that same gate.
    Answer("2020");
    Step(60);
    EXPECT_EQ(GrownupsPanel::Current(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("GrownupsPanel"), nullptr);

    Answer("1980");
    Step();
    ASSERT_NE(GrownupsPanel::Current(), nullptr);
    EXPECT_EQ(ParentalGate::Current(), nullptr);
    EXPECT_FALSE(GrownupsPanel::OpenThroughGate()) << "one panel at a time";
    // Refused before the gate stage: with a panel up, no gate appears either.
    EXPECT_EQ(ParentalGate::Current(), nullptr);
}

TEST_F(GrownupsPanelTest, ASwitchSilencesItsGroupAtOnceSlidesItsKnobAndIsSaved) {
    // Stored before the panel exists, so the parts below can have these values only by reading the
    // settings as they open.
    GameSettings::SetSwitch(GameSettings::kVoices, false);
    GameSettings::SetVolume(0.4f);
    ASSERT_NE(Open(), nullptr);
    auto* voices = Part("Voices")->GetComponentInChildren<SoundSwitch>();
    EXPECT_FALSE(voices->isOn()) << "the panel opens on the stored switches";
    EXPECT_FLOAT_EQ(voices->knob->anchoredPosition().x, -SoundSwitch::kKnobTravel);
    EXPECT_NEAR(PartWith<VolumeSlider>("Slider")->value(), 0.4f, 1e-6f);
    // Back to full, so that an open group reads exactly 1 below and only the tap on Music can
    // silence one.
    GameSettings::SetSwitch(GameSettings::kVoices, true);
    GameSettings::SetVolume(1.0f);

    engine::GameObject* music = Part("Music");
    ASSERT_NE(music, nullptr);
    auto* toggle = music->GetComponentInChildren<SoundSwitch>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn());
    Tap(toggle->GetComponent<engine::Button>());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(engine::Audio::groupVolume(kSoundGroupMusic), 0.0f);
    EXPECT_EQ(engine::Audio::groupVolume(kSoundGroupVoices), 1.0f);
    // The sound is already off above; the knob is given 30 frames to reach its end of the track at
    // -kKnobTravel.
    Step(30);
    EXPECT_FLOAT_EQ(toggle->knob->anchoredPosition().x, -SoundSwitch::kKnobTravel);

    engine::Settings::Reset();  // as the next start reads it
    EXPECT_FALSE(GameSettings::GetSwitch(GameSettings::kMusic));
    Tap(toggle->GetComponent<engine::Button>());
    EXPECT_EQ(engine::Audio::groupVolume(kSoundGroupMusic), 1.0f);
}

TEST_F(GrownupsPanelTest, TheVolumeFollowsTheFingerAndIsSavedWhenItLifts) {
    ASSERT_NE(Open(), nullptr);
    auto* slider = PartWith<VolumeSlider>("Slider");
    ASSERT_NE(slider, nullptr);
    std::vector<engine::Canvas*> canvases;
    engine::Canvas::CollectRootCanvases(canvases);
    // The track's rectangle turns into finger positions below, so the layout must be up to date
    // first.
    for (engine::Canvas* canvas : canvases) canvas->UpdateLayout();
    const engine::Rect track = slider->GetComponent<engine::RectTransform>()->worldRect();
    const glm::vec2 quarter(track.x + track.width * 0.25f, track.center().y);
    input->InjectFingerDown(0, quarter);
    Step();
    // Checked with the finger still down: the groups change during the drag, not just at its end.
    EXPECT_NEAR(engine::Audio::groupVolume(kSoundGroupEffects), 0.25f, 0.02f);
    input->InjectFingerMove(0, {track.x + track.width * 0.75f, track.center().y});
    Step();
    EXPECT_NEAR(slider->value(), 0.75f, 0.02f);
    EXPECT_NEAR(engine::Audio::groupVolume(kSoundGroupVoices), 0.75f, 0.02f);
    // The finger leaves the track, 300 left of its start, and the drag goes on; the value stops at
    // 0 rather than going negative.
    input->InjectFingerMove(0, {track.x - 300.0f, track.center().y});
    Step();
    EXPECT_EQ(slider->value(), 0.0f) << "past the end is the end";
    input->InjectFingerUp(0, {track.x - 300.0f, track.center().y});
    Step();
    // Forgets what is in memory, so the 0 read next comes from the saved file.
    engine::Settings::Reset();
    EXPECT_EQ(GameSettings::GetVolume(), 0.0f);
}

TEST_F(GrownupsPanelTest, TheLanguageButtonsChangeTheSpokenAndSavedLanguage) {
    ASSERT_NE(Open(), nullptr);
    Tap(ButtonOf("Chinese"));
    EXPECT_EQ(LocalizationManager::GetInstance().language, "zh");
    EXPECT_EQ(engine::Settings::GetString("lang"), "zh");
    EXPECT_NE(ButtonOf("Chinese")->GetComponent<engine::Image>()->color,
              ButtonOf("English")->GetComponent<engine::Image>()->color)
        << "the chosen one stands out";
    Tap(ButtonOf("English"));
    EXPECT_EQ(LocalizationManager::GetInstance().language, "en");
}

// What cannot be undone: the button, what it removes, and how many of those there are.
struct UndoableCase {
    // Names the panel part to look up and also the test case.
    const char* button;
    // Plain function pointers, so the lambdas that fill them must capture nothing.
    void (*make)();
    int (*count)();
};

class GrownupsPanelUndoable : public GrownupsPanelTest,
                              public ::testing::WithParamInterface<UndoableCase> {};

TEST_P(GrownupsPanelUndoable, ActsOnlyOnASecondTapInTime) {
    const UndoableCase& c = GetParam();
    c.make();
    // Both cases make two of their things, so a tap that removed just one would show too.
    ASSERT_EQ(c.count(), 2);
    ASSERT_NE(Open(), nullptr);
    auto* confirm = Part(c.button)->GetComponent<ConfirmButton>();
    engine::Button* button = ButtonOf(c.button);

    Tap(button);
    EXPECT_EQ(confirm->state(), ConfirmButton::State::Armed);
    EXPECT_EQ(c.count(), 2) << "the first tap only asks";
    // Enough frames to cover kArmedSeconds; the division is cut to a whole number, and the 2 extra
    // carry it past the limit.
    Step(static_cast<int>(ConfirmButton::kArmedSeconds / kDt) + 2);
    EXPECT_EQ(confirm->state(), ConfirmButton::State::Idle) << "the question times out";
    // The question has lapsed, so this tap counts as a first one again and removes nothing; the
    // next one acts.
    Tap(button);
    EXPECT_EQ(c.count(), 2);
    Tap(button);
    EXPECT_EQ(c.count(), 0);
    EXPECT_EQ(confirm->state(), ConfirmButton::State::Done);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, GrownupsPanelUndoable,
    ::testing::Values(UndoableCase{
                          "DeletePhotos",
                          [] {
                              const std::vector<engine::Color32> pixels(4, {255, 0, 0, 255});
                              // Two saves in quick succession must give two files, not one
                              // overwritten.
                              for (int i = 0; i < 2; ++i)
                                  engine::PhotoAlbum::SavePhoto(2, 2, pixels);
                          },
                          [] { return static_cast<int>(engine::PhotoAlbum::Photos().size()); }},
                      UndoableCase{"ResetStyles",
                                   [] {
                                       for (const char* customer : {"Mia", "Leo"})
                                           StyleStore::Save(customer, {1, 2, 3}, StyleSidecar{});
                                   },
                                   [] {
                                       // Each saved style counts 1, so two customers give 2 and a
                                       // full reset 0.
                                       return static_cast<int>(StyleStore::HasSavedStyle("Mia")) +
                                              static_cast<int>(StyleStore::HasSavedStyle("Leo"));
                                   }}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(GrownupsPanelTest, QuitEndsTheGameAndCloseOrTimeTakesThePanelAway) {
    ASSERT_NE(Open(), nullptr);
    Tap(ButtonOf("Close"));
    Step();
    EXPECT_EQ(GrownupsPanel::Current(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("GrownupsPanel"), nullptr);
    // Close takes away the panel and leaves the game running.
    EXPECT_FALSE(eng->quitRequested());

    ASSERT_NE(Open(), nullptr);
    // No touch for kIdleSeconds, plus 2 frames to be past the limit.
    Step(static_cast<int>(GrownupsPanel::kIdleSeconds / kDt) + 2);
    EXPECT_EQ(GrownupsPanel::Current(), nullptr) << "left alone it closes itself";

    // Opening again goes through the gate anew, so a panel that timed out must not block the next
    // one.
    ASSERT_NE(Open(), nullptr);
    Tap(ButtonOf("Quit"));
    EXPECT_TRUE(eng->quitRequested());
}

}  // namespace
}  // namespace salon::testing
