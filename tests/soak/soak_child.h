#pragma once
// A small child on any scene, as the platform hands the game its input: touches of up to five
// fingers (taps, long presses, drags, flicks, scribbles, pinches, touches far outside the
// window), the back key and others, held or let go, focus lost and the window minimized or
// sent to the background, the window resized, touches of fingers that are not down, and
// another scene loaded in the middle of it all. Touches, keys and window changes go through
// PlatformEvents as SDL events. Everything comes from one seed.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "e2e/child_dice.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/platform_events.h"

namespace salon::soak {

class SoakChild : protected e2e::ChildDice {
  public:
    static constexpr int kHands = 5;

    SoakChild(std::uint32_t seed, engine::Engine& engine, engine::Input& input,
              engine::PlatformEvents& events, std::vector<std::string> scenes);

    /// One thing the child does.
    void Act();
    /// The time of the frame to step now, or nothing when no frame comes between this act and
    /// the next (several of them in a frame) or the window is minimized.
    std::optional<float> NextFrame();
    /// Every finger and key up, the window focused and in front again.
    void LetGo();
    /// `scene` at once or when the frame is presented, fingers down or not.
    void Load(const std::string& scene, bool now);

  private:
    enum class Stroke { Tap, LongPress, Drag, Flick, Scribble, Wild, Pinch };
    struct Hand {
        bool down = false;
        std::int64_t touch = 0;  // SDL's finger id: each touch has a new one
        Stroke stroke = Stroke::Tap;
        glm::vec2 at{0.0f};  // fractions of the window from its upper left
        glm::vec2 velocity{0.0f};
        int movesLeft = 0;  // of a tap or a flick
        int partner = -1;   // of a pinch, the other finger
        glm::vec2 centre{0.0f};
        float angle = 0.0f, turn = 0.0f, radius = 0.0f, growth = 0.0f;
    };

    int PickHand();
    void StartStroke(int hand);
    void MoveStroke(int hand);
    glm::vec2 PinchPoint(const Hand& h) const;
    void Touch(int hand, std::uint32_t type);
    void Press(int hand);
    void Lift(int hand);
    void PressAKey();
    void Key(int key, bool down, bool repeat = false);
    void ChangeTheWindow();
    void Window(std::uint32_t type, std::uint8_t windowEvent = 0);
    void Resize();
    void Ghost();

    engine::Engine& engine_;
    engine::Input& input_;
    engine::PlatformEvents& events_;
    std::vector<std::string> scenes_;
    std::array<Hand, kHands> hands_{};
    std::vector<int> keysHeld_;
    std::int64_t nextTouch_ = 100;
};

}  // namespace salon::soak
