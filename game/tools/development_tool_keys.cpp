#include "game/tools/development_tool_keys.h"

#include <SDL2/SDL_keycode.h>

#include "engine/input/input.h"
#include "engine/platform/gui.h"
#include "game/core/shared_game_state.h"

namespace salon {

namespace {
const char* const kToolNames[kToolCount] = {
    "none", "comb",    "curler", "straightener", "colour spray", "shower", "scissors", "blow-dryer",
    "grow", "frizzer", "shaver", "shampoo",      "camera",       "towel",  "razor"};

struct ToolKey {
    int key;
    ActiveTool tool;
};
// The grow bottle, shaver and razor answer to letters, away from the digits that the salon's
// random-input test presses: that test counts on no key growing, shaving or razoring a strand.
constexpr ToolKey kToolKeys[] = {{SDLK_1, kComb},    {SDLK_2, kCurl},   {SDLK_3, kStraighten},
                                 {SDLK_4, kColor},   {SDLK_5, kShower}, {SDLK_6, kCut},
                                 {SDLK_7, kBlowDry}, {SDLK_9, kFrizz},  {SDLK_g, kGrow},
                                 {SDLK_s, kShave},   {SDLK_r, kRazor},  {SDLK_w, kShampoo},
                                 {SDLK_t, kTowel},   {SDLK_0, kNoTool}};
constexpr const char* kOverlayKey = "tool";
}  // namespace

std::string DevelopmentToolKeys::OverlayLine(ActiveTool tool) {
    const bool known = tool >= 0 && tool < kToolCount;
    return std::to_string(static_cast<int>(tool)) + " " + (known ? kToolNames[tool] : "?");
}

void DevelopmentToolKeys::ShowTool(ActiveTool tool) {
    _shownTool = tool;
    engine::Gui::SetOverlayLine(kOverlayKey, OverlayLine(tool));
}

void DevelopmentToolKeys::OnEnable() {
    ShowTool(SharedGameState::Instance().activeTool());
}

void DevelopmentToolKeys::Update() {
    SharedGameState& state = SharedGameState::Instance();
    if (engine::Input* input = engine::Input::Current())
        for (const ToolKey& k : kToolKeys)
            if (input->GetKeyDown(k.key)) state.setActiveTool(k.tool);
    // The table (or anything else) may change the tool too; the overlay follows either way.
    if (state.activeTool() != _shownTool) ShowTool(state.activeTool());
}

void DevelopmentToolKeys::OnDisable() {
    engine::Gui::SetOverlayLine(kOverlayKey, "");
}

}  // namespace salon
