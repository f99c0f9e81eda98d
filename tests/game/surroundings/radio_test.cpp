// A tap on the radio starts its song from the beginning, the next one stops it; the notes show
// while it plays and the radio hops at each tap.
#include "game/surroundings/radio.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "game/ui/button_fixture.h"

using namespace salon;

namespace {

// Puts a radio together from its parts: the song's source and the hop clip sit on the radio's own
// object, the notes on a child.
class RadioTest : public salon::testing::ButtonTest {
  protected:
    void SetUp() override {
        engine::Audio::Install(eng, engine::AudioDeviceKind::Null);
        engine::AnimationModule::Install(eng);
        radio = MakeButton<Radio>("Radio");
        song = radio->gameObject()->AddComponent<engine::AudioSource>();
        song->loop = true;
        // One channel, so 2 * kFrequency samples last two seconds, longer than the stretch the
        // test lets play.
        const std::vector<float> silence(2 * engine::AudioClip::kFrequency, 0.0f);  // 2 s
        song->SetClip(
            engine::AudioClip::FromSamples("song", silence, 1, engine::AudioClip::kFrequency));
        auto hop = std::make_shared<engine::AnimationClip>();
        // The clip is stored under the listener's constant, while the test asks for
        // "button_select" by its text, so changing the constant fails the test.
        hop->name = ButtonListenerWithAnimation::kSelectClip;
        hop->length = 0.5f;
        radio->gameObject()->AddComponent<engine::Animation>()->AddClip(hop);
        engine::GameObject* notes = engine::GameObject::Create("Notes");
        notes->transform()->SetParent(radio->transform(), false);
        // Hidden from the start, so that seeing them after the first tap proves the tap showed
        // them.
        notes->SetActive(false);
        radio->notes = notes;
        Frames(3);  // past the listening delay
    }
    // Down and up fall on the same screen point, that of the world origin.
    void Tap() { Gesture(ScreenOf({0, 0, 0}), {}, ScreenOf({0, 0, 0})); }

    Radio* radio = nullptr;
    engine::AudioSource* song = nullptr;
};

TEST_F(RadioTest, ATapPlaysTheSongFromTheStartAndTheNextStopsIt) {
    Tap();
    EXPECT_TRUE(song->isPlaying());
    EXPECT_TRUE(radio->notes->activeSelf());
    EXPECT_TRUE(radio->GetComponent<engine::Animation>()->IsPlaying("button_select"))
        << "the radio hops";
    // Moves the song well past the 0.1 s allowed by the last check; a third tap that resumed
    // instead of restarting would then fail.
    Frames(10);
    EXPECT_GT(song->time(), 0.4f);

    Tap();
    EXPECT_FALSE(song->isPlaying());
    EXPECT_FALSE(radio->notes->activeSelf());

    Tap();
    EXPECT_TRUE(song->isPlaying());
    EXPECT_LT(song->time(), 0.1f) << "from the start again";
}

}  // namespace
