/*
 * Sets the shared active tool when one of three number keys goes down, and words the line that
 * names a tool for the overlay.
 */
#include "game/core/development_tool_keys.h"

#include <SDL2/SDL_keycode.h>

#include "engine/input/input.h"
#include "game/core/shared_game_state.h"

namespace salon {

namespace {
// Indexed by ActiveTool, so the order must follow the enum: 6 gives "tool: 6 scissors", while 20
// is out of range and gives "tool: 20 ?".
const char* const kToolNames[kToolCount] = {
    "none", "comb",    "curler", "straightener", "colour spray", "shower", "scissors", "blow-dryer",
    "grow", "frizzer", "shaver", "shampoo",      "camera",       "towel",  "razor"};

struct ToolKey {
    int key;
    ActiveTool tool;
};
constexpr ToolKey kToolKeys[] = {{SDLK_1, kComb}, {SDLK_6, kCut}, {SDLK_0, kNoTool}};
}  // namespace

std::string DevelopmentToolKeys::OverlayLine(ActiveTool tool) {
    const bool known = tool >= 0 && tool < kToolCount;
    return "tool: " + std::to_string(static_cast<int>(tool)) + " " +
           (known ? kToolNames[tool] : "?");
}

void DevelopmentToolKeys::Update() {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    // If several of these keys go down in one frame, the last entry in the table wins.
    for (const ToolKey& k : kToolKeys)
        if (input->GetKeyDown(k.key)) SharedGameState::Instance().setActiveTool(k.tool);
}

}  // namespace salon
