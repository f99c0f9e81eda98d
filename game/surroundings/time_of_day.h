#pragma once
// The local time of day the wall clock shows, read through one replaceable function so tests
// and screenshots can fix the hour.
#include <functional>

namespace salon {

struct TimeOfDay {
    int hour = 0;    ///< 0..23
    int minute = 0;  ///< 0..59
    int second = 0;  ///< 0..59

    /// Seconds since local midnight.
    int seconds() const { return hour * 3600 + minute * 60 + second; }
};

/// The device's local time, or the time in the environment variable STRAND_CLOCK_TIME
/// ("21:30" or "21:30:05") when it is set and readable: a development option for looking at
/// the salon by day and at night.
TimeOfDay DeviceTimeOfDay();

/// What the clock reads; DeviceTimeOfDay unless a test puts another source in its place.
std::function<TimeOfDay()>& TimeOfDaySource();

}  // namespace salon
