/*
 * Checks the channel chosen from a locale, the density class for a dpi value and the stored screen
 * state, much of it static state that outlives a test.
 */
#include "engine/platform/publisher_service.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"

using namespace engine;

TEST(PublisherService, ChannelFollowsTheLocaleUnlessSetForTests) {
    EXPECT_EQ(ChannelForLocale("zh_CN.UTF-8"), "hw");
    EXPECT_EQ(ChannelForLocale("zh_TW"), "hw");
    EXPECT_EQ(ChannelForLocale("en_GB.UTF-8"), "overseas");
    EXPECT_EQ(ChannelForLocale(""), "overseas");
    PublisherService::SetChannelNameForTests("hw");
    EXPECT_EQ(PublisherService::ChannelName(), "hw");
    PublisherService::SetChannelNameForTests("");
}

TEST(PublisherService, DensityClassBandsMeetAtTheirUpperEdge) {
    // The dpi is shared with other tests, so it is put back at the end; the checks between don't
    // stop the test.
    const float saved = Screen::Current().dpi;
    // An edge belongs to the lower band: 120 is still kLdpi, and 120.5 is already kMdpi.
    const std::pair<float, PublisherService::DensityClass> cases[] = {
        {96.0f, PublisherService::kLdpi},  {120.0f, PublisherService::kLdpi},
        {120.5f, PublisherService::kMdpi}, {160.0f, PublisherService::kMdpi},
        {240.0f, PublisherService::kHdpi}, {320.0f, PublisherService::kXhdpi}};
    for (const auto& [dpi, expected] : cases) {
        Screen::Current().dpi = dpi;
        EXPECT_EQ(PublisherService::DisplayDensityClass(), expected) << dpi;
    }
    Screen::Current().dpi = saved;
}

TEST(PublisherService, RemembersTheLastScreenState) {
    PublisherService::ChangeState(3);
    EXPECT_EQ(PublisherService::lastState(), 3);
}
