/*
 * Reads the time from the environment first and from the system clock otherwise, behind a
 * std::function that callers get by reference and can therefore replace.
 */
#include "game/surroundings/time_of_day.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace salon {

namespace {
std::optional<TimeOfDay> FixedTimeOfDay() {
    const char* text = std::getenv("STRAND_CLOCK_TIME");
    if (!text) return std::nullopt;
    TimeOfDay t;
    // Two numbers are enough: "21:30" converts 2 and leaves second at 0, while "21" converts 1 and
    // falls back to the device clock.
    if (std::sscanf(text, "%d:%d:%d", &t.hour, &t.minute, &t.second) < 2) return std::nullopt;
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return t;
}
}  // namespace

TimeOfDay DeviceTimeOfDay() {
    if (auto fixed = FixedTimeOfDay()) return *fixed;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

std::function<TimeOfDay()>& TimeOfDaySource() {
    static std::function<TimeOfDay()> source = DeviceTimeOfDay;
    return source;
}

}  // namespace salon
