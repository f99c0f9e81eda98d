/*
 * Raises one click on the home button and checks its three effects at once: the log line, the
 * state told to the publisher, and the level name held by AutoFade, without stepping on into the
 * scene change itself.
 */
#include "game/screens/home_btn.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/publisher_service.h"
#include "engine/ui/button.h"
#include "game/screens/auto_fade.h"
#include "game/screens/screens_fixture.h"

using namespace salon;

namespace {

class HomeBtnTest : public salon::testing::ScreensTest {};

TEST_F(HomeBtnTest, AClickTellsThePublisherAndFadesHome) {
    engine::LogCapture log;
    engine::GameObject* go = engine::GameObject::Create("HomeBtn");
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<HomeBtn>();
    Frames(1);
    button->onClick.Raise();
    EXPECT_TRUE(log.Contains("[HomeBtn]: GoHome"));
    EXPECT_EQ(engine::PublisherService::lastState(), HomeBtn::kHomeState);
    EXPECT_EQ(AutoFade::Instance()->levelName(), "StartScreen");
}

}  // namespace
