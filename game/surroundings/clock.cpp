/*
 * Turns the time of day into hand angles and an outdoor colour. UpdateAngles starts Tick, which
 * waits a second and calls UpdateAngles again, so the one call in Start keeps the clock running;
 * each further call from elsewhere would start another such chain. The colour is also written to
 * SharedGameState, where the street objects pick it up.
 */
#include "game/surroundings/clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/shared_game_state.h"
#include "game/surroundings/time_of_day.h"

namespace salon {

void Clock::Start() {
    UpdateAngles();
    tickColor();
    // A factor of 1 puts the period's colour in place at once; the ticks alone would only creep
    // towards it.
    UpdateColors(1.0f);
}

void Clock::UpdateAngles() {
    seconds = static_cast<float>(TimeOfDaySource()().seconds());
    float hours = seconds / 3600.0f;
    // 15:30 is 15.5 hours, which becomes 3.5 and turns the hand by 105 degrees.
    if (hours > 12.0f) hours -= 12.0f;
    // The hour hand moves continuously, the minute hand in whole-minute steps.
    const float minutes = std::fmod(seconds / 60.0f, 60.0f);
    if (hoursArm) hoursArm->SetLocalEulerAngles({0.0f, 0.0f, hours / 12.0f * 360.0f});
    if (minutesArm)
        minutesArm->SetLocalEulerAngles({0.0f, 0.0f, std::floor(minutes) / 60.0f * 360.0f});
    StartRoutine(Tick());
    tickColor();
    // Each tick covers a small share of the remaining way: a frame time of 0.02 s gives a factor
    // of 0.01, one percent.
    UpdateColors(engine::Engine::Current().time().deltaTime() * 0.5f);
}

engine::Routine Clock::Tick() {
    co_await engine::WaitForSeconds(1.0);
    UpdateAngles();
}

void Clock::tickColor() {
    // At 14:00 this is 14 / 24 * 8 = 4.67, cut to period 4.
    const auto period = static_cast<int>(std::floor(seconds / 3600.0f) / 24.0f * kPeriods);
    currentColor = std::clamp(period, 0, kPeriods - 1);
}

void Clock::UpdateColors(float fadeFactor) {
    const engine::Color from =
        outdoorWalls ? outdoorWalls->material()->color : SharedGameState::Instance().outdoorColor;
    const engine::Color c = engine::Color::Lerp(from, colors[currentColor], fadeFactor);
    for (engine::Renderer* r : {outdoorWalls.get(), outsideSign.get(), outsideObjects.get()})
        if (r) r->material()->color = c;
    SharedGameState::Instance().outdoorColor = c;
}

void Clock::Reflect(engine::Archive& a) {
    a.Field("hoursArm", hoursArm);
    a.Field("minutesArm", minutesArm);
    a.Field("outdoorWalls", outdoorWalls);
    a.Field("outsideObjects", outsideObjects);
    a.Field("outsideSign", outsideSign);
    // Scene files hold the colours as records {"color": [r, g, b, a]}; extra ones are ignored.
    a.RecordListField(
        "colors", colors.size(), [](std::size_t) {},
        [this](std::size_t i, engine::Archive& record) {
            if (i < colors.size()) record.Field("color", colors[i]);
        });
    a.Field("currentColor", currentColor);
    a.Field("seconds", seconds);
}

}  // namespace salon
