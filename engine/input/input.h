#pragma once
// Pointer, finger and key state of one engine, and the finger, swipe and key events.
//
//   Input& input = Input::Install(engine);
//   input.fingerDown.Subscribe([](int finger, glm::vec2 pos) { ... });
//   input.InjectFingerDown(0, {640, 400});   // dispatched in the next input phase
//
// The platform (or a test, or a replay) injects events at any time; they wait in a queue and
// are dispatched in order at the start of the frame's input phase, so state and events change
// only there. Positions are screen pixels with the origin at the lower left. The platform
// gives the first touch index 0 and reports the left mouse button as finger 0 too, so finger
// 0 is the primary pointer.
#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/frame_phase.h"
#include "engine/input/two_finger_swipe.h"

namespace engine {

class Engine;

class Input final : public EngineModule {
  public:
    /// Finger indices run 0..kMaxFingers-1; others are dropped with a warning.
    static constexpr int kMaxFingers = 10;
    /// Minimum travel of each finger of a two-finger swipe, as a fraction of screen height.
    static constexpr float kSwipeThresholdFraction = 0.05f;

    /// The engine's input, added on first call.
    static Input& Install(Engine& engine);
    /// The input of the current engine, or null when none was installed.
    static Input* Current();

    explicit Input(Engine& engine) : engine_(&engine) {}

    /// Finger index and position. A move is raised only when the position changed.
    Event<int, glm::vec2> fingerDown;
    Event<int, glm::vec2> fingerMove;
    /// Finger index, lift position and seconds of engine time since it went down.
    Event<int, glm::vec2, float> fingerUp;
    /// Raised just before the finger up that ends the swipe.
    Event<SwipeDirection> twoFingerSwipe;
    /// SDL keycodes; a key held down does not repeat.
    Event<int> keyDown;
    Event<int> keyUp;
    /// Raised at the start of each input phase, before the queue is dispatched: event sources
    /// (the platform pump, a replay) inject the frame's events here. Events injected while
    /// the queue is being dispatched wait for the next frame.
    Event<> collectEvents;

    void InjectFingerDown(int finger, glm::vec2 position);
    void InjectFingerMove(int finger, glm::vec2 position);
    void InjectFingerUp(int finger, glm::vec2 position);
    void InjectKeyDown(int key);
    void InjectKeyUp(int key);
    /// Asked for every key injected; a key it refuses is dropped where it comes in (no state,
    /// no events), whoever injected it. Unset takes every key (kiosk mode refuses the keys
    /// that would leave the game).
    std::function<bool(int key)> acceptsKey;

    /// Finger 0 is down.
    bool primaryPointerHeld() const { return fingers_[0].down; }
    /// Finger 0 went down / up in this frame's input phase.
    bool primaryPointerPressed() const { return primaryPressed_; }
    bool primaryPointerReleased() const { return primaryReleased_; }
    /// Finger 0's current (or last) position.
    glm::vec2 pointerPosition() const { return fingers_[0].position; }

    /// The back key (Escape, or the system back button) went down this frame / is held.
    bool backKeyDown() const;
    bool backKeyHeld() const;
    bool GetKey(int key) const;
    bool GetKeyDown(int key) const;
    bool GetKeyUp(int key) const;

    bool IsFingerDown(int finger) const;
    int fingerCount() const;
    /// Current position; after a lift, the lift position. Zero for an unknown index.
    glm::vec2 GetFingerPosition(int finger) const;
    /// Position at the end of the previous frame's input phase; for a finger that went down
    /// this frame, the down position.
    glm::vec2 GetFingerPreviousPosition(int finger) const;

    /// With multi-touch off, a finger going down while another is down is ignored (and so are
    /// its moves and lift). Turning it off keeps the fingers already down.
    bool multiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    /// Pixels each finger of a two-finger swipe must travel, from the current screen height.
    float swipeThreshold() const;

    ModuleSlot slot() const override { return ModuleSlot::Input; }
    void BeforePhase(FramePhase phase) override;

  private:
    enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp };
    struct Queued {
        Kind kind;
        int index;  // finger or key
        glm::vec2 position;
    };
    struct Finger {
        bool down = false;
        glm::vec2 position{0.0f};
        glm::vec2 previous{0.0f};
        double downTime = 0.0;
    };

    void BeginFrame();
    void Dispatch(const Queued& e);
    void OnFingerDown(int finger, glm::vec2 position);
    void OnFingerMove(int finger, glm::vec2 position);
    void OnFingerUp(int finger, glm::vec2 position);
    void OnKeyDown(int key);
    void OnKeyUp(int key);
    void QueueFinger(Kind kind, int finger, glm::vec2 position);

    Engine* engine_;
    std::vector<Queued> queue_;
    std::vector<Queued> dispatching_;
    std::array<Finger, kMaxFingers> fingers_{};
    TwoFingerSwipe swipe_;
    std::vector<int> keysHeld_;
    std::vector<int> keysDown_;  // this frame
    std::vector<int> keysUp_;    // this frame
    bool primaryPressed_ = false;
    bool primaryReleased_ = false;
    bool multiTouch_ = true;
};

}  // namespace engine
