#include "game/core/development_tool_keys.h"

#include <SDL2/SDL_keycode.h>

#include <string>

#include "engine/input/input.h"
#include "engine/platform/gui.h"
#include "game/core/shared_game_state.h"

namespace salon {

namespace {
const char* ToolName(ActiveTool tool) {
    switch (tool) {
        case kNoTool: return "none";
        case kComb: return "comb";
        case kCut: return "scissors";
        default: return "other";
    }
}
}  // namespace

void DevelopmentToolKeys::Update() {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    auto& state = SharedGameState::Instance();
    if (input->GetKeyDown(SDLK_1)) state.setActiveTool(kComb);
    if (input->GetKeyDown(SDLK_6)) state.setActiveTool(kCut);
    if (input->GetKeyDown(SDLK_0)) state.setActiveTool(kNoTool);
    engine::Gui::SetOverlayLine("tool", std::string("tool: ") + ToolName(state.activeTool()) +
                                            " (keys 1 comb, 6 scissors, 0 none)");
}

}  // namespace salon
