// The salon's surroundings on the real scene: a car or a pedestrian comes past the window
// soon after the salon opens, tinted with the clock's colour of the hour, and a tap on the
// radio plays its song.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/surroundings/clock.h"
#include "game/surroundings/outdoor_object.h"
#include "game/surroundings/outdoor_objects.h"
#include "game/surroundings/radio.h"
#include "game/surroundings/time_of_day.h"
#include "salon_session.h"

namespace salon::e2e {
namespace {

class SalonSurroundingsTest : public SalonSession {
  protected:
    void BeforeSalonLoads() override {
        TimeOfDaySource() = [] { return TimeOfDay{21, 30, 0}; };
    }
    void TearDown() override {
        TimeOfDaySource() = DeviceTimeOfDay;
        SalonSession::TearDown();
    }

    /// The screen rectangle (lower left, upper right) of the window frame.
    std::pair<glm::vec2, glm::vec2> WindowOnScreen() const {
        const engine::Bounds b =
            engine::GameObject::Find("WindowFrame")->GetComponent<engine::Renderer>()->bounds();
        const glm::vec2 low = Screen(b.min()), high = Screen(b.max());
        return {glm::min(low, high), glm::max(low, high)};
    }
};

TEST_F(SalonSurroundingsTest, SomethingPassesTheWindowWithinHalfAMinute) {
    auto* street = engine::GameObject::Find("Street")->GetComponent<OutdoorObjects>();
    ASSERT_NE(street, nullptr);
    const auto [low, high] = WindowOnScreen();
    const engine::Color night = engine::GameObject::Find("Clock")->GetComponent<Clock>()->colors[7];
    bool passed = false;
    // Each waits up to 6 s at its end behind the wall; the slowest crosses in well under 20 s.
    for (int frame = 0; frame < 60 * 30 && !passed; ++frame) {
        Step();
        for (const auto& object : street->objects) {
            const glm::vec2 at =
                Screen(object->mesh->GetComponent<engine::Renderer>()->bounds().center);
            if (at.x > low.x && at.x < high.x && at.y > low.y && at.y < high.y) {
                passed = true;
                const engine::Color tint =
                    object->mesh->GetComponent<engine::Renderer>()->material()->color;
                const float off = std::max({std::abs(tint.r - night.r), std::abs(tint.g - night.g),
                                            std::abs(tint.b - night.b)});
                EXPECT_LT(off, 1e-4f)
                    << object->resourceName << " wears the colour of half past nine at night";
            }
        }
    }
    EXPECT_TRUE(passed);
}

TEST_F(SalonSurroundingsTest, ATapOnTheRadioPlaysItsSongAndAnotherStopsIt) {
    engine::GameObject* radio = engine::GameObject::Find("Radio");
    ASSERT_NE(radio, nullptr);
    ASSERT_NE(radio->GetComponent<Radio>(), nullptr);
    auto* song = radio->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(song && song->clip());
    const glm::vec2 at = Screen(radio->transform()->TransformPoint({0.0f, 0.15f, 0.0f}));
    auto tap = [&] {
        input->InjectFingerDown(0, at);
        Step();
        input->InjectFingerUp(0, at);
        Step();
    };
    EXPECT_FALSE(song->isPlaying());
    tap();
    EXPECT_TRUE(song->isPlaying());
    EXPECT_TRUE(radio->GetComponent<Radio>()->notes->activeInHierarchy());
    tap();
    EXPECT_FALSE(song->isPlaying());
}

}  // namespace
}  // namespace salon::e2e
