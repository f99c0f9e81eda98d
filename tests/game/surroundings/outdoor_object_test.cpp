// One passing object: it sets off from its end at the depth of its way (mirrored when it goes
// left), wears the outdoor colour as the clock moves it, walks its idle clip at its pace, and
// its sound fades over the last unit of its way.
#include "game/surroundings/outdoor_object.h"

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/surroundings/street_fixture.h"

using namespace salon;
using salon::testing::StreetTest;

namespace {

class OutdoorObjectTest : public StreetTest {
  protected:
    OutdoorObject* Spawned(const std::string& name, float speed, const std::string& sound = "") {
        WriteObject(name, speed, sound);
        street = MakeStreet({name}, {}, 1);
        Frames(1);
        EXPECT_EQ(street->objects.size(), 1u);
        return street->objects.empty() ? nullptr : street->objects.front().get();
    }
    OutdoorObjects* street = nullptr;
};

TEST_F(OutdoorObjectTest, SetsOffAtTheDepthOfItsWayAndWearsTheOutdoorColour) {
    SharedGameState::Instance().outdoorColor = {0.5f, 0.6f, 0.7f, 1.0f};
    OutdoorObject* car = Spawned("car", 2.0f);
    ASSERT_NE(car, nullptr);
    const glm::vec3 start = car->transform()->position();
    const bool fromLeft = start.x < 0.0f;
    EXPECT_EQ(car->goingLeft, fromLeft);
    EXPECT_EQ(car->transform()->localScale().x, fromLeft ? -1.0f : 1.0f);
    EXPECT_EQ(start.z, fromLeft ? 1.0f : 2.0f);
    EXPECT_EQ(car->targetPosition, (fromLeft ? kRightEnd : kLeftEnd) + glm::vec3(0, 0, start.z));
    engine::Renderer* body = car->mesh->GetComponent<engine::Renderer>();
    EXPECT_EQ(body->material()->color, SharedGameState::Instance().outdoorColor);
    auto* idle = car->mesh->GetComponent<engine::Animation>()->GetState("idle");
    EXPECT_FLOAT_EQ(idle->speed, 1.4f);

    SharedGameState::Instance().outdoorColor = {0.2f, 0.2f, 0.4f, 1.0f};
    Frames(4);  // 0.2 s
    EXPECT_EQ(body->material()->color, SharedGameState::Instance().outdoorColor);

    // It waits at its end for up to 6 s, then heads along x at its speed.
    int waited = 0;
    while (!car->started && waited < 200) Frames(1), ++waited;
    EXPECT_LE(waited * kDt, 6.0f + kDt);
    const float x = car->transform()->position().x;
    Frames(1);
    EXPECT_NEAR(std::abs(car->transform()->position().x - x), 2.0f * kDt, 1e-4f);
}

TEST_F(OutdoorObjectTest, ItsSoundFadesOverTheLastUnitOfItsWayAndEndsWithIt) {
    OutdoorObject* car = Spawned("car", 2.0f, "hum");
    ASSERT_NE(car, nullptr);
    engine::AudioSource* sound = car->sound();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(sound->loop);

    engine::Ref<engine::AudioSource> alive(sound);
    std::vector<std::pair<float, float>> tail;  // (distance before the step, volume)
    for (int frame = 0; alive && frame < 1000; ++frame) {
        const float distance = glm::length(car->targetPosition - car->transform()->position());
        Frames(1);
        if (!alive) break;
        if (distance < 1.0f)
            tail.emplace_back(distance, sound->volume);
        else
            EXPECT_EQ(sound->volume, 1.0f) << "at " << distance;
    }
    ASSERT_GE(tail.size(), 9u) << "1 unit at 2 per second is ten frames of 0.05 s";
    for (const auto& [distance, volume] : tail) EXPECT_FLOAT_EQ(volume, distance);
    EXPECT_FALSE(alive) << "gone at its end, with its sound";
}

}  // namespace
