// The wall clock shows a fixed local time on its hands, picks the period of three hours that
// colours the street, and lets the outdoor colour drift to a new period's colour tick by tick.
#include "game/surroundings/clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/shared_game_state.h"
#include "game/surroundings/time_of_day.h"

using namespace salon;

namespace {

// Gives each test a new engine and clock. The time source returns `now` whenever it is asked, so a
// test moves time by assigning to that field; stepping the engine does not change it.
class ClockTest : public ::testing::Test {
  protected:
    // Ten steps make one second, the interval between the clock's ticks.
    static constexpr float kDt = 0.1f;

    void SetUp() override {
        SharedGameState::ResetForTests();
        eng = std::make_unique<engine::Engine>();
        // The lambda holds a pointer to this fixture, so TearDown has to put the device's source
        // back before the fixture goes away.
        TimeOfDaySource() = [this] { return now; };
        clock = MakeClock();
    }
    void TearDown() override {
        TimeOfDaySource() = DeviceTimeOfDay;
        eng.reset();
        // Comes after the engine is gone, so anything its objects wrote to the shared state on the
        // way out is cleared too.
        SharedGameState::ResetForTests();
    }

    /// A clock with its two hands and three outdoor renderers; it starts with the next step.
    static Clock* MakeClock() {
        auto* c = engine::GameObject::Create("Clock")->AddComponent<Clock>();
        c->hoursArm = engine::GameObject::Create("HoursArm")->transform();
        c->minutesArm = engine::GameObject::Create("MinutesArm")->transform();
        for (auto* field : {&c->outdoorWalls, &c->outsideObjects, &c->outsideSign})
            *field = engine::GameObject::Create("Outdoor")->AddComponent<engine::MeshRenderer>();
        // Gives each period its own colour, so a wrong index shows: red rises and green falls by
        // 0.1 a period, making period 7 (0.7, 0.3, 0.5).
        for (int i = 0; i < Clock::kPeriods; ++i)
            c->colors[i] = {0.1f * i, 1.0f - 0.1f * i, 0.5f, 1.0f};
        return c;
    }
    static void ExpectNear(const engine::Color& a, const engine::Color& b, float within) {
        EXPECT_NEAR(a.r, b.r, within);
        EXPECT_NEAR(a.g, b.g, within);
        EXPECT_NEAR(a.b, b.b, within);
        EXPECT_NEAR(a.a, b.a, within);
    }
    static std::string Name(const TimeOfDay& t) {
        return std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" +
               std::to_string(t.second);
    }
    /// Where the hand, made pointing up, points now.
    static glm::vec3 Pointing(const engine::Ref<engine::Transform>& hand) {
        // Comparing directions instead of angles makes 359.5 and -0.5 degrees equal, and likewise
        // a quaternion and its negative.
        return hand->localRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    }
    /// Pointing up turned by `degrees` about z.
    static glm::vec3 Turned(float degrees) {
        // A positive angle turns towards negative x: 90 degrees gives (-1, 0, 0).
        const float a = glm::radians(degrees);
        return {-std::sin(a), std::cos(a), 0.0f};
    }

    TimeOfDay now;
    std::unique_ptr<engine::Engine> eng;
    // Owned by its game object, so whoever destroys that object has to store a new clock here.
    Clock* clock = nullptr;
};

TEST_F(ClockTest, HandsShowTheLocalTime) {
    struct Case {
        TimeOfDay time;
        float hours, minutes;  // degrees about z
    };
    // The hour hand turns 30 degrees an hour and takes in minutes and seconds: 14:37:20 is 2.6222
    // hours past noon, or 78.667 degrees. The minute hand turns 6 degrees a minute, so 37 gives
    // 222 and the 20 seconds add nothing.
    const Case cases[] = {
        {{0, 0, 0}, 0.0f, 0.0f},           {{3, 15, 0}, 97.5f, 90.0f},
        {{12, 30, 0}, 15.0f, 180.0f},  // past noon the hour hand begins its second round
        {{14, 37, 20}, 78.667f, 222.0f},   {{23, 59, 0}, 359.5f, 354.0f},
        {{23, 59, 59}, 359.9958f, 354.0f},  // the minute hand moves in whole minutes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.time));
        now = c.time;
        clock->UpdateAngles();
        const glm::vec3 hours = Pointing(clock->hoursArm), minutes = Pointing(clock->minutesArm);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hours[axis], Turned(c.hours)[axis], 1e-4f);
            EXPECT_NEAR(minutes[axis], Turned(c.minutes)[axis], 1e-4f);
        }
    }
}

TEST_F(ClockTest, EachThreeHoursAreAPeriodWhoseColourTheStreetTakesAtStart) {
    struct Case {
        TimeOfDay time;
        int period;
    };
    // The period is the hour divided by three, rounded down: 14 gives 4 and 23 gives 7. Several
    // times sit on either side of a boundary, such as 2:59:59 and 3:00:00.
    const Case cases[] = {{{0, 0, 0}, 0},    {{2, 59, 59}, 0}, {{3, 0, 0}, 1},   {{5, 59, 59}, 1},
                          {{6, 0, 0}, 2},    {{11, 59, 0}, 3}, {{12, 0, 0}, 4},  {{14, 37, 20}, 4},
                          {{20, 59, 59}, 6}, {{21, 0, 0}, 7},  {{23, 59, 59}, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.time));
        // Only a starting clock takes the period's colour at once; a running one would drift
        // towards it. Each case therefore needs a new clock, and `now` has to be set before the
        // step that starts it.
        engine::DestroyImmediate(clock->gameObject());
        clock = MakeClock();
        now = c.time;
        eng->Step(kDt);
        EXPECT_EQ(clock->currentColor, c.period);
        ExpectNear(SharedGameState::Instance().outdoorColor, clock->colors[c.period], 1e-6f);
        EXPECT_EQ(clock->outsideSign->material()->color, SharedGameState::Instance().outdoorColor);
        EXPECT_EQ(clock->outsideObjects->material()->color,
                  SharedGameState::Instance().outdoorColor);
    }
}

TEST_F(ClockTest, AfterMidnightTheOutdoorColourDriftsTowardsTheNightOnceASecond) {
    now = {23, 59, 59};
    // This step starts the clock, which takes the full colour of period 7 without drifting.
    eng->Step(kDt);
    const engine::Color evening = clock->colors[7], night = clock->colors[0];
    ExpectNear(SharedGameState::Instance().outdoorColor, evening, 1e-6f);

    now = {0, 0, 0};
    for (int i = 0; i < 9; ++i) eng->Step(kDt);
    EXPECT_EQ(clock->currentColor, 7) << "no tick before a second has passed";
    // The tenth step completes the second and brings one tick. The fraction is 0.1 * 0.5 = 0.05,
    // so red goes from 0.7 to 0.665 and green from 0.3 to 0.335.
    eng->Step(kDt);
    EXPECT_EQ(clock->currentColor, 0);
    // Half a frame time's fraction of the gap each tick.
    ExpectNear(SharedGameState::Instance().outdoorColor,
               engine::Color::Lerp(evening, night, kDt * 0.5f), 1e-6f);
    EXPECT_EQ(clock->outdoorWalls->material()->color, SharedGameState::Instance().outdoorColor);

    // Two more minutes bring about 120 ticks, each leaving 95% of the gap. The widest gap, 0.7,
    // shrinks to roughly 0.0015, well within the tolerance of 0.01.
    for (int i = 0; i < 10 * 120; ++i) eng->Step(kDt);
    ExpectNear(SharedGameState::Instance().outdoorColor, night, 0.01f);
}

}  // namespace
