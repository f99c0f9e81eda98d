/*
 * Turns injected finger and key events into per-frame state and raised events. The Inject
 * functions filter and append to queue_; in the input phase BeforePhase clears the previous
 * frame's results, lets collectEvents subscribers add more, then dispatches the batch in order.
 * Handlers update the state before raising their own event, so a subscriber that queries Input
 * sees the change already made. Finger handlers also drive the swipe recognizer, which starts when
 * a second finger lands and is judged when either of the pair lifts.
 */
#include "engine/input/input.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

bool Contains(const std::vector<int>& keys, int key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsBackKey(int key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

}  // namespace

Input& Input::Install(Engine& engine) {
    if (Input* existing = engine.GetModule<Input>()) return *existing;
    return *static_cast<Input*>(engine.AddModule(std::make_unique<Input>(engine)));
}

Input* Input::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<Input>() : nullptr;
}

void Input::QueueFinger(Kind kind, int finger, glm::vec2 position) {
    // Checked before queueing because the On handlers index fingers_ without a range check of
    // their own.
    if (finger < 0 || finger >= kMaxFingers) {
        Log::Warning("Input: finger index " + std::to_string(finger) + " is outside 0.." +
                     std::to_string(kMaxFingers - 1) + "; event dropped");
        return;
    }
    queue_.push_back({kind, finger, position});
}

void Input::InjectFingerDown(int finger, glm::vec2 p) {
    QueueFinger(Kind::FingerDown, finger, p);
}
void Input::InjectFingerMove(int finger, glm::vec2 p) {
    QueueFinger(Kind::FingerMove, finger, p);
}
void Input::InjectFingerUp(int finger, glm::vec2 p) {
    QueueFinger(Kind::FingerUp, finger, p);
}
void Input::InjectKeyDown(int key) {
    // The filter is asked at injection, not at dispatch, so changing acceptsKey does not affect
    // keys already queued.
    if (!acceptsKey || acceptsKey(key)) queue_.push_back({Kind::KeyDown, key, {}});
}
void Input::InjectKeyUp(int key) {
    if (!acceptsKey || acceptsKey(key)) queue_.push_back({Kind::KeyUp, key, {}});
}

void Input::BeforePhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    BeginFrame();
    collectEvents.Raise();
    // Swapping leaves queue_ empty for handlers that inject more, so the vector being iterated
    // never grows under the loop. Both vectors keep their capacity from frame to frame.
    dispatching_.swap(queue_);
    for (const Queued& e : dispatching_) Dispatch(e);
    dispatching_.clear();
}

void Input::BeginFrame() {
    // Taken once, before dispatch: a finger at x 10 that moves to 14 and then 20 in one frame ends
    // with previous 10 and position 20.
    for (Finger& f : fingers_) f.previous = f.position;
    keysDown_.clear();
    keysUp_.clear();
    primaryPressed_ = false;
    primaryReleased_ = false;
}

void Input::Dispatch(const Queued& e) {
    switch (e.kind) {
        case Kind::FingerDown:
            OnFingerDown(e.index, e.position);
            break;
        case Kind::FingerMove:
            OnFingerMove(e.index, e.position);
            break;
        case Kind::FingerUp:
            OnFingerUp(e.index, e.position);
            break;
        case Kind::KeyDown:
            OnKeyDown(e.index);
            break;
        case Kind::KeyUp:
            OnKeyUp(e.index);
            break;
    }
}

void Input::OnFingerDown(int finger, glm::vec2 position) {
    Finger& f = fingers_[finger];
    if (f.down) {
        Log::Warning("Input: finger " + std::to_string(finger) + " went down twice; ignored");
        return;
    }
    if (!multiTouch_ && fingerCount() > 0) return;
    f.down = true;
    f.position = f.previous = position;
    f.downTime = engine_->time().time();
    // Both primary flags last until the next BeginFrame, so a tap that goes down and up within one
    // frame shows as pressed and released but not held.
    if (finger == 0) primaryPressed_ = true;

    const int count = fingerCount();
    if (count == 2) {
        // Two fingers are down, this one included, so the search must stop inside the array. When
        // finger 0 joins finger 3, it passes 0, 1 and 2 and stops at 3.
        int other = 0;
        while (other == finger || !fingers_[other].down) ++other;
        swipe_.Begin(other, fingers_[other].position, finger, position);
    } else if (count > 2) {
        // The swipe stays void when the count drops back to two, since only a finger going down
        // can begin one.
        swipe_.Cancel();
    }
    fingerDown.Raise(finger, position);
}

void Input::OnFingerMove(int finger, glm::vec2 position) {
    Finger& f = fingers_[finger];
    if (!f.down || f.position == position) return;
    f.position = position;
    fingerMove.Raise(finger, position);
}

void Input::OnFingerUp(int finger, glm::vec2 position) {
    Finger& f = fingers_[finger];
    if (!f.down) return;
    // Stored before Finish so that the lift point counts as this finger's end; the other finger is
    // measured at its latest position.
    f.position = position;
    if (swipe_.Tracks(finger)) {
        auto direction = swipe_.Finish(fingers_[swipe_.fingerA()].position,
                                       fingers_[swipe_.fingerB()].position, swipeThreshold());
        // Raised while the finger still counts as down, so subscribers see both fingers of the
        // pair held.
        if (direction) twoFingerSwipe.Raise(*direction);
    }
    f.down = false;
    if (finger == 0) primaryReleased_ = true;
    const float held = static_cast<float>(engine_->time().time() - f.downTime);
    fingerUp.Raise(finger, position, held);
}

void Input::OnKeyDown(int key) {
    // keysHeld_ holds a key at most once; this test drops key repeats and so keeps it that way.
    if (Contains(keysHeld_, key)) return;
    keysHeld_.push_back(key);
    keysDown_.push_back(key);
    keyDown.Raise(key);
}

void Input::OnKeyUp(int key) {
    if (!Contains(keysHeld_, key)) return;
    std::erase(keysHeld_, key);
    keysUp_.push_back(key);
    keyUp.Raise(key);
}

bool Input::backKeyDown() const {
    return std::any_of(keysDown_.begin(), keysDown_.end(), IsBackKey);
}
bool Input::backKeyHeld() const {
    return std::any_of(keysHeld_.begin(), keysHeld_.end(), IsBackKey);
}
bool Input::GetKey(int key) const {
    return Contains(keysHeld_, key);
}
bool Input::GetKeyDown(int key) const {
    return Contains(keysDown_, key);
}
bool Input::GetKeyUp(int key) const {
    return Contains(keysUp_, key);
}

bool Input::IsFingerDown(int finger) const {
    return finger >= 0 && finger < kMaxFingers && fingers_[finger].down;
}

int Input::fingerCount() const {
    return static_cast<int>(
        std::count_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.down; }));
}

glm::vec2 Input::GetFingerPosition(int finger) const {
    return finger >= 0 && finger < kMaxFingers ? fingers_[finger].position : glm::vec2(0.0f);
}

glm::vec2 Input::GetFingerPreviousPosition(int finger) const {
    return finger >= 0 && finger < kMaxFingers ? fingers_[finger].previous : glm::vec2(0.0f);
}

float Input::swipeThreshold() const {
    // On a screen 800 pixels high this gives 0.05 * 800 = 40 pixels.
    return kSwipeThresholdFraction * static_cast<float>(engine_->screen().height);
}

}  // namespace engine
