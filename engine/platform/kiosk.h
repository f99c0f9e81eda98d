#pragma once
// Kiosk mode (--kiosk): the game fills the screen and only the game itself ends the run, through
// its grown-ups' gate (Engine::RequestQuit). The window's close (its button, Alt+F4 and the
// desktop's quit all arrive as one request), the back key and F11 (leave full screen) are
// ignored, each logged once at info level. Stop signals still stop the run: they come from a
// grown-up's system, not from a child at the keyboard.
//
//   Kiosk::Guard(input, events);   // for the rest of the run
namespace engine {

class Input;
class PlatformEvents;

class Kiosk {
  public:
    /// The keys a child could leave the game or its full screen with.
    static bool IsLeavingKey(int key);
    /// Refuses the leaving keys on `input` and every close request on `events`, replacing the
    /// hooks they had.
    static void Guard(Input& input, PlatformEvents& events);
};

}  // namespace engine
