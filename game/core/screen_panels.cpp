#include "game/core/screen_panels.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace salon {
namespace {

struct Panels {
    std::vector<const void*> open;
    /// A back key held while a panel closed, not yet let go, and the frame it closed in.
    bool backKeyTaken = false;
    std::uint64_t closedInFrame = 0;
};

Panels& ThePanels() {
    static Panels panels;
    return panels;
}

}  // namespace

void ScreenPanels::SetOpen(const void* panel, bool open) {
    Panels& panels = ThePanels();
    auto found = std::find(panels.open.begin(), panels.open.end(), panel);
    const engine::Input* input = engine::Input::Current();
    if (open && found == panels.open.end()) panels.open.push_back(panel);
    if (!open && found != panels.open.end()) {
        panels.open.erase(found);
        if (input && input->backKeyHeld()) {
            panels.backKeyTaken = true;
            panels.closedInFrame = engine::Time::Current().frameCount();
        }
    }
}

bool ScreenPanels::AnyOpen() {
    return !ThePanels().open.empty();
}

bool ScreenPanels::OwnBackKey(const engine::Input& input) {
    Panels& panels = ThePanels();
    // Let go, or pressed anew after the frame the panel closed in (the scene may not have
    // asked while the key was up).
    if (!input.backKeyHeld() ||
        (input.backKeyDown() && engine::Time::Current().frameCount() != panels.closedInFrame))
        panels.backKeyTaken = false;
    return AnyOpen() || panels.backKeyTaken;
}

}  // namespace salon
