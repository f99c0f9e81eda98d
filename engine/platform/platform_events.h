#pragma once
// Turns SDL's events into engine input and notifications, once per frame in the input phase:
//
//   left mouse button       finger 0 (down, moves while held, up)
//   touch                   fingers, each on the lowest free index (the first touch is 0)
//   keys                    key events with the SDL keycode (Escape is the back key)
//   minimized / unfocused   Engine::SetApplicationPaused(true); restored and focused: false
//   resized                 engine::Screen follows the window's pixel size and density
//   close                   quitRequested(), unless allowsClose refuses it
//
// Positions become screen pixels from the lower left. Without a window (tests) screen
// coordinates are pixels and the screen keeps its size.
#include <SDL2/SDL_events.h>

#include <array>
#include <functional>

#include "engine/core/event.h"
#include "engine/input/input.h"

namespace engine {

class Engine;
class Window;

class PlatformEvents {
  public:
    /// Pumps SDL's queue at each of `input`'s collect steps until destroyed. `window` may be
    /// null.
    PlatformEvents(Engine& engine, Input& input, Window* window);
    ~PlatformEvents();
    PlatformEvents(const PlatformEvents&) = delete;
    PlatformEvents& operator=(const PlatformEvents&) = delete;

    /// Reads every event SDL has queued.
    void Pump();
    void Handle(const SDL_Event& event);

    bool quitRequested() const { return quitRequested_; }
    /// Asked at each close request (the window's close button, Alt+F4, the desktop's quit);
    /// a refusal leaves the run going (kiosk mode). Unset allows every close.
    std::function<bool()> allowsClose;
    /// The window is minimized: the loop stops stepping until it comes back.
    bool minimized() const { return minimized_; }

  private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event, bool down);
    void HandleMouseMotion(const SDL_MouseMotionEvent& event);
    void HandleTouch(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event, bool down);
    void UpdatePause();
    void UpdateScreen();
    void ReleaseEverything();
    /// Screen coordinates (origin upper left) to pixels from the lower left.
    glm::vec2 ToPixels(int x, int y) const;
    int TouchSlot(SDL_FingerID id) const;
    int FreeFingerIndex() const;

    static constexpr SDL_FingerID kNoTouch = -1;

    Engine& engine_;
    Input& input_;
    Window* window_;
    SubscriptionId collectSubscription_;
    struct Touch {
        SDL_FingerID id = kNoTouch;
        glm::vec2 position{0.0f};
    };
    /// Which SDL touch holds each finger index.
    std::array<Touch, Input::kMaxFingers> touches_{};
    bool mouseHeld_ = false;
    glm::vec2 mousePosition_{0.0f};
    bool minimized_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
};

}  // namespace engine
