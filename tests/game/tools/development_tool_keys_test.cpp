/*
 * Presses development keys and checks that the tool in the shared state and the line on the
 * overlay change together. Each key is pushed and released with a step after both, so the
 * component sees separate presses. The last part changes the tool without a key and then disables
 * the component, to show that the overlay follows the state and not the keyboard.
 */
#include "game/tools/development_tool_keys.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/gui.h"
#include "game/salon_fixture.h"

using namespace salon;
using salon::testing::SalonTest;

TEST_F(SalonTest, NumberKeysPickTheToolAndTheOverlayNamesIt) {
    engine::Gui& gui = engine::Gui::Install(*eng);
    auto overlayShows = [&](const std::string& line) {
        auto text = gui.OverlayText();
        return std::find(text.begin(), text.end(), line) != text.end();
    };
    auto* keys = engine::GameObject::Create("Dev")->AddComponent<DevelopmentToolKeys>();
    EXPECT_TRUE(overlayShows("tool: 1 comb"));
    auto& state = SharedGameState::Instance();
    // The number in a line is not always the key: G shows 8 and S shows 10.
    struct Case {
        int key;
        ActiveTool tool;
        const char* line;
    } cases[] = {{SDLK_6, kCut, "tool: 6 scissors"},
                 {SDLK_2, kCurl, "tool: 2 curler"},
                 {SDLK_3, kStraighten, "tool: 3 straightener"},
                 {SDLK_4, kColor, "tool: 4 colour spray"},
                 {SDLK_9, kFrizz, "tool: 9 frizzer"},
                 {SDLK_5, kShower, "tool: 5 shower"},
                 {SDLK_g, kGrow, "tool: 8 grow"},
                 {SDLK_s, kShave, "tool: 10 shaver"},
                 {SDLK_r, kRazor, "tool: 14 razor"},
                 {SDLK_0, kNoTool, "tool: 0 none"},
                 {SDLK_7, kBlowDry, "tool: 7 blow-dryer"},
                 {SDLK_w, kShampoo, "tool: 11 shampoo"},
                 {SDLK_t, kTowel, "tool: 13 towel"},
                 {SDLK_1, kComb, "tool: 1 comb"}};
    // No case repeats the tool before it, so a key that did nothing would fail. The comb comes
    // last, and the check after the loop relies on it.
    for (const Case& c : cases) {
        input->InjectKeyDown(c.key);
        Step();
        input->InjectKeyUp(c.key);
        Step();
        EXPECT_EQ(state.activeTool(), c.tool) << c.line;
        EXPECT_TRUE(overlayShows(c.line));
    }
    input->InjectKeyDown(SDLK_q);  // not a development key
    Step();
    EXPECT_EQ(state.activeTool(), kComb);
    state.setActiveTool(kCut);  // picked some other way: the overlay follows
    Step();
    EXPECT_TRUE(overlayShows("tool: 6 scissors"));
    keys->SetEnabled(false);
    // The line goes as soon as the component is disabled, with no step in between.
    EXPECT_FALSE(overlayShows("tool: 6 scissors"));
}
