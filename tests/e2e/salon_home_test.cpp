// The way home from the real salon: the home button in its corner fades to white, passes
// through "LoaderScene" and asks for "StartScreen" (a stand-in here, so the test does not wait
// for the start screen's own scene).
#include <gtest/gtest.h>

#include "e2e/salon_session.h"
#include "engine/core/log.h"
#include "engine/platform/publisher_service.h"
#include "engine/render/render_module.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_module.h"
#include "game/screens/home_button.h"

namespace salon::e2e {
namespace {

class SalonHomeTest : public SalonSession {
  protected:
    void BeforeSalonLoads() override {
        engine::UiModule::Install(*eng);
        render = static_cast<engine::RenderModule*>(
            eng->AddModule(std::make_unique<engine::RenderModule>(nullptr)));
        eng->scenes().RegisterScene("StartScreen", [](engine::Scene& scene) {
            engine::GameObject::CreateIn(scene, "StandInStartScreen");
            return true;
        });
    }
    const std::string& SceneName() { return eng->scenes().activeScene().name(); }

    engine::RenderModule* render = nullptr;
};

TEST_F(SalonHomeTest, TheHomeButtonLeadsThroughTheWhiteFadeAndTheLoaderToTheStartScreen) {
    EXPECT_EQ(engine::PublisherService::lastState(), 1) << "the salon tells its screen state";
    engine::GameObject* picture = engine::GameObject::Find("HomeButtonHigh");
    ASSERT_NE(picture, nullptr) << "a 1280 pixel wide screen uses the large picture";
    EXPECT_EQ(engine::GameObject::Find("HomeButtonLow"), nullptr);
    const engine::Rect rect = HomeButton::GetScreenRect(*picture->GetComponent<engine::Image>());
    EXPECT_LT(rect.x, 100.0f) << "left";
    EXPECT_GT(rect.y, 600.0f) << "top";
    Step(5);  // the button hears fingers 0.5 s after the salon opened

    input->InjectFingerDown(0, rect.center());
    Step(1);
    input->InjectFingerUp(0, rect.center());
    bool sawLoader = false, sawWhite = false;
    for (int frame = 0; frame < 120 && SceneName() != "StartScreen"; ++frame) {
        Step(1);
        sawLoader = sawLoader || SceneName() == "LoaderScene";
        for (const engine::ScreenOverlay& o : render->lastFrameOverlays())
            sawWhite = sawWhite || o.color == engine::Color(1, 1, 1, 1);
    }
    EXPECT_TRUE(sawWhite);
    EXPECT_TRUE(sawLoader);
    EXPECT_EQ(SharedGameState::Instance().levelToLoad, "StartScreen");
    EXPECT_EQ(SceneName(), "StartScreen");
    EXPECT_NE(engine::GameObject::Find("StandInStartScreen"), nullptr);
}

}  // namespace
}  // namespace salon::e2e
