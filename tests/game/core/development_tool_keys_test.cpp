/*
 * Feeds number keys to DevelopmentToolKeys through injected input and checks the tool that lands
 * in the shared state and the overlay text for it.
 */
#include "game/core/development_tool_keys.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "game/salon_fixture.h"

using namespace salon;
using salon::testing::SalonTest;

TEST_F(SalonTest, NumberKeysPickTheToolAndTheOverlayNamesIt) {
    engine::GameObject::Create("Dev")->AddComponent<DevelopmentToolKeys>();
    auto& state = SharedGameState::Instance();
    struct Case {
        int key;
        ActiveTool tool;
        const char* line;
    } cases[] = {{SDLK_6, kCut, "tool: 6 scissors"},
                 {SDLK_0, kNoTool, "tool: 0 none"},
                 {SDLK_1, kComb, "tool: 1 comb"}};
    for (const Case& c : cases) {
        input->InjectKeyDown(c.key);
        Step();
        // The release gets a frame of its own, so the next case starts with no key held.
        input->InjectKeyUp(c.key);
        Step();
        EXPECT_EQ(state.activeTool(), c.tool) << c.line;
        EXPECT_EQ(DevelopmentToolKeys::OverlayLine(state.activeTool()), c.line);
    }
    input->InjectKeyDown(SDLK_2);  // not a development key
    Step();
    // Still the comb from the last case.
    EXPECT_EQ(state.activeTool(), kComb);
}
