/*
 * Translates SDL events into finger, key, screen and pause calls on the engine. Each collectEvents
 * step runs Pump, which drains the queue through Handle, and Handle passes input and window events
 * to the method for their kind. Mouse and touches share the finger indexes: mouseHeld_ marks the
 * mouse's hold on index 0, and touches_ records which touch has which index. The pause state
 * follows from minimized_ and focused_, and pausing lifts whatever is held.
 */
#include "engine/platform/platform_events.h"

#include <SDL2/SDL.h>

#include "engine/core/engine.h"
#include "engine/platform/window.h"

namespace engine {

PlatformEvents::PlatformEvents(Engine& engine, Input& input, Window* window)
    : engine_(engine), input_(input), window_(window) {
    // Touch screens also report their touches as mouse clicks (and mice as touches on some
    // systems); each device is read once, as itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    collectSubscription_ = input_.collectEvents.Subscribe([this] { Pump(); });
    // Without this the screen would keep its former size and density until the first size or
    // display event.
    UpdateScreen();
}

PlatformEvents::~PlatformEvents() {
    // The subscribed lambda holds this object's pointer, so it must not outlive the object.
    input_.collectEvents.Unsubscribe(collectSubscription_);
}

void PlatformEvents::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void PlatformEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // The flag is never cleared, so an allowed close stands even if a later one is
            // refused.
            if (!allowsClose || allowsClose()) quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // Going to the background shares the flag with minimizing, so minimized() covers both.
            minimized_ = true;
            UpdatePause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            minimized_ = false;
            UpdatePause();
            break;
        case SDL_MOUSEBUTTONDOWN:
            HandleMouseButton(event.button, true);
            break;
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button, false);
            break;
        case SDL_MOUSEMOTION:
            HandleMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(event.tfinger);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key, true);
            break;
        case SDL_KEYUP:
            HandleKey(event.key, false);
            break;
        default:
            break;
    }
}

void PlatformEvents::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            UpdateScreen();
            // A new size or display leaves the pause state alone, hence the return past
            // UpdatePause.
            return;
        default:
            return;
    }
    UpdatePause();
}

void PlatformEvents::UpdatePause() {
    // Both conditions must clear before the pause ends: a window restored without focus stays
    // paused.
    const bool paused = minimized_ || !focused_;
    // A finger that is down when the app goes away would otherwise stay down for good: its
    // lift goes to another window.
    if (paused) ReleaseEverything();
    engine_.SetApplicationPaused(paused);
}

// Lifts each finger at its last known position, since no event supplies one here. Clearing the
// holds also settles what SDL reports afterwards: a late motion or lift of the same touch finds no
// slot, and a late mouse release finds mouseHeld_ already false, so neither lifts a finger twice.
void PlatformEvents::ReleaseEverything() {
    if (mouseHeld_) {
        mouseHeld_ = false;
        input_.InjectFingerUp(0, mousePosition_);
    }
    for (int i = 0; i < Input::kMaxFingers; ++i) {
        if (touches_[i].id == kNoTouch) continue;
        touches_[i].id = kNoTouch;
        input_.InjectFingerUp(i, touches_[i].position);
    }
}

void PlatformEvents::UpdateScreen() {
    if (!window_) return;
    const glm::ivec2 pixels = window_->drawableSize();
    Screen& screen = engine_.screen();
    // A size of zero is not taken over; the last usable one stays, so positions still convert to a
    // real range.
    if (pixels.x > 0 && pixels.y > 0) {
        screen.width = pixels.x;
        screen.height = pixels.y;
    }
    screen.dpi = window_->dpi();
}

glm::vec2 PlatformEvents::ToPixels(int x, int y) const {
    const Screen& screen = engine_.screen();
    glm::vec2 scale{1.0f};
    if (window_) {
        const glm::ivec2 points = window_->size();
        if (points.x > 0 && points.y > 0)
            scale = glm::vec2(screen.width, screen.height) / glm::vec2(points);
    }
    // With 800 by 600 points shown on 1600 by 1200 pixels the scale is 2, so (50, 100) becomes
    // (100, 1200 - 1 - 200) = (100, 999). The - 1 puts row 0 on the top pixel row, 1199.
    return {x * scale.x, screen.height - 1 - y * scale.y};
}

void PlatformEvents::HandleMouseButton(const SDL_MouseButtonEvent& event, bool down) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    mousePosition_ = ToPixels(event.x, event.y);
    // A press while held, or a release after a pause has already lifted the finger, updates the
    // position and injects nothing.
    if (down == mouseHeld_) return;
    mouseHeld_ = down;
    if (down)
        input_.InjectFingerDown(0, mousePosition_);
    else
        input_.InjectFingerUp(0, mousePosition_);
}

void PlatformEvents::HandleMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    mousePosition_ = ToPixels(event.x, event.y);
    // With the button up, motion only records the position.
    if (mouseHeld_) input_.InjectFingerMove(0, mousePosition_);
}

int PlatformEvents::TouchSlot(SDL_FingerID id) const {
    for (int i = 0; i < Input::kMaxFingers; ++i)
        if (touches_[i].id == id) return i;
    return -1;
}

int PlatformEvents::FreeFingerIndex() const {
    // Index 0 counts as taken while the mouse holds it, so a first touch then gets index 1.
    for (int i = 0; i < Input::kMaxFingers; ++i)
        if (touches_[i].id == kNoTouch && !(i == 0 && mouseHeld_)) return i;
    return -1;
}

void PlatformEvents::HandleTouch(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const Screen& screen = engine_.screen();
    // Touch positions are fractions of the window, from the upper left.
    const glm::vec2 position{event.x * screen.width, (1.0f - event.y) * screen.height};
    int slot = TouchSlot(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (slot >= 0) return;  // already down; SDL repeats nothing, but a driver might
        slot = FreeFingerIndex();
        if (slot < 0) return;  // more touches than the input tracks
        touches_[slot] = {event.fingerId, position};
        input_.InjectFingerDown(slot, position);
    } else if (slot < 0) {
        return;  // began before we were listening, or beyond the tracked count
    } else if (event.type == SDL_FINGERMOTION) {
        touches_[slot].position = position;
        input_.InjectFingerMove(slot, position);
    } else {
        // From here the index is free for the next touch, while the other fingers keep theirs.
        touches_[slot].id = kNoTouch;
        input_.InjectFingerUp(slot, position);
    }
}

void PlatformEvents::HandleKey(const SDL_KeyboardEvent& event, bool down) {
    // A held key reaches the input as a single press, without the system's auto-repeat.
    if (event.repeat) return;
    if (down)
        input_.InjectKeyDown(event.keysym.sym);
    else
        input_.InjectKeyUp(event.keysym.sym);
}

}  // namespace engine
