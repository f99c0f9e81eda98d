#pragma once
// The distribution channel's service: told which screen is showing, asked for the channel's
// name and the screen's density class. A desktop build has no store behind it, so the screen
// states only go to the log, and the channel follows the system's language: "hw" (the
// Chinese-language store) under a Chinese locale, "overseas" otherwise.
#include <string>

namespace engine {

class PublisherService {
  public:
    enum DensityClass { kLdpi = 0, kMdpi = 1, kHdpi = 2, kXhdpi = 3 };

    static void ChangeState(int screenState);
    /// The last state told, 0 before any (for tests and the state dump).
    static int lastState();

    static std::string ChannelName();
    /// Replaces the channel the locale gives (tests; an empty name goes back to the locale).
    static void SetChannelNameForTests(const std::string& name);

    /// From the screen's dots per inch, in Android's bands (up to 120, 160, 240, above).
    static DensityClass DisplayDensityClass();
};

/// The locale the system's messages are in ("zh_CN.UTF-8"), from LC_ALL, LC_MESSAGES or LANG;
/// empty when none is set.
std::string SystemLocale();

/// The channel a locale string such as "zh_CN.UTF-8" stands for.
std::string ChannelForLocale(const std::string& locale);

}  // namespace engine
