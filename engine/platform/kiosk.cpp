/*
 * Sets two hooks that refuse: one answers false for the leaving keys, the other for each close
 * request, which PlatformEvents::Handle asks before it marks a quit. Each lambda owns its record
 * of what it has logged, so the record lasts as long as the hook.
 */
#include "engine/platform/kiosk.h"

#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/platform_events.h"

namespace engine {

bool Kiosk::IsLeavingKey(int key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK || key == SDLK_F11;
}

void Kiosk::Guard(Input& input, PlatformEvents& events) {
    input.acceptsKey = [logged = std::vector<int>()](int key) mutable {
        if (!IsLeavingKey(key)) return true;
        // The record is kept per key, so a logged Escape does not silence the first F11.
        if (std::find(logged.begin(), logged.end(), key) == logged.end()) {
            logged.push_back(key);
            Log::Info(std::string("kiosk mode: ") + SDL_GetKeyName(key) +
                      " is ignored; a grown-up leaves through the gate");
        }
        return false;
    };
    events.allowsClose = [logged = false]() mutable {
        if (!logged)
            Log::Info(
                "kiosk mode: closing the window is ignored; a grown-up quits "
                "through the gate");
        logged = true;
        return false;
    };
}

}  // namespace engine
