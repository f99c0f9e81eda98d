/*
 * Turns a seeded run of dice rolls into one input act at a time. The caller alternates Act with
 * NextFrame and ends with LetGo; between calls, hands_ and keysHeld_ remember what is still down,
 * so that later acts can continue or end it. Touches, keys and window changes are sent as SDL
 * events, while resizes, ghost touches and scene loads go straight to the engine or its input. The
 * rolls come from one sequence, so adding, dropping or reordering one changes the rest of the run
 * for a given seed.
 */
#include "soak/soak_child.h"

#include <SDL2/SDL_events.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/scene_manager.h"

namespace salon::soak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Of the child's acts: the rest move, press or lift fingers.
constexpr float kKeyChance = 0.05f;
constexpr float kWindowChance = 0.015f;
constexpr float kResizeChance = 0.004f;
constexpr float kGhostChance = 0.02f;
// With the four chances above this adds up to 0.0905, so about nine acts in ten go to the fingers.
constexpr float kLoadChance = 0.0015f;
// Acts come a few to a frame, like a child's hand that moves faster than the screen.
constexpr float kFrameChance = 0.4f;
// A share of the frames that do come, not of all acts.
constexpr float kOddFrameChance = 0.03f;

}  // namespace

SoakChild::SoakChild(std::uint32_t seed, engine::Engine& engine, engine::Input& input,
                     engine::PlatformEvents& events, std::vector<std::string> scenes)
    : engine_(engine), input_(input), events_(events), scenes_(std::move(scenes)) {
    rng_.seed(seed);
}

void SoakChild::Act() {
    // One roll is walked down through the chances until it falls below zero. For example 0.067
    // leaves 0.017 after the keys and 0.002 after the window, and goes negative at the resize.
    // With no scenes to load, the roll for a load falls through to a touch.
    float r = Chance();
    if ((r -= kKeyChance) < 0) return PressAKey();
    if ((r -= kWindowChance) < 0) return ChangeTheWindow();
    if ((r -= kResizeChance) < 0) return Resize();
    if ((r -= kGhostChance) < 0) return Ghost();
    if ((r -= kLoadChance) < 0 && !scenes_.empty())
        return Load(scenes_[Pick(static_cast<int>(scenes_.size()))], Chance() < 0.5f);
    const int hand = PickHand();
    Hand& h = hands_[hand];
    if (!h.down) return StartStroke(hand);
    MoveStroke(hand);
}

std::optional<float> SoakChild::NextFrame() {
    // At 0.4 a frame comes after about two and a half acts on average. A minimized window spends
    // no roll.
    if (events_.minimized() || Chance() >= kFrameChance) return std::nullopt;
    if (Chance() >= kOddFrameChance) return kFrame;
    // Seconds: a frame without time, a tiny one and two long stalls.
    const float odd[] = {0.0f, 1e-4f, 0.25f, 1.0f};
    return odd[Pick(4)];
}

void SoakChild::LetGo() {
    for (int hand = 0; hand < kHands; ++hand)
        if (hands_[hand].down) Lift(hand);
    // The exchange empties keysHeld_ and loops over the old list, so no key is still counted as
    // held afterwards.
    for (int key : std::exchange(keysHeld_, {})) Key(key, false);
    Window(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    Window(SDL_APP_DIDENTERFOREGROUND);
}

void SoakChild::Load(const std::string& scene, bool now) {
    if (now)
        engine_.scenes().LoadSceneNow(scene);
    else
        engine_.scenes().LoadScene(scene);
}

// The first fingers of a hand come down far more often than the fifth.
int SoakChild::PickHand() {
    // The limits are running totals: 40, 25, 15, 10 and 10 percent for fingers 0 to 4.
    const float r = Chance();
    return r < 0.4f ? 0 : r < 0.65f ? 1 : r < 0.8f ? 2 : r < 0.9f ? 3 : 4;
}

void SoakChild::StartStroke(int hand) {
    Hand& h = hands_[hand];
    const float r = Chance();
    h.stroke = r < 0.25f   ? Stroke::Tap
               : r < 0.4f  ? Stroke::LongPress
               : r < 0.65f ? Stroke::Drag
               : r < 0.8f  ? Stroke::Flick
               : r < 0.88f ? Stroke::Scribble
               : r < 0.93f ? Stroke::Wild
                           : Stroke::Pinch;
    // One start in ten may lie outside the window, by up to 0.3 of its size.
    h.at = Chance() < 0.9f ? glm::vec2(Chance(), Chance())
                           : glm::vec2(Between(-0.3f, 1.3f), Between(-0.3f, 1.3f));
    // Only taps and flicks count these down. MoveStroke lowers the count before testing it, so a
    // tap given 0 lifts at its first move.
    h.movesLeft = h.stroke == Stroke::Tap ? Pick(4) : 2 + Pick(5);
    const float speed = h.stroke == Stroke::Flick ? Between(0.04f, 0.2f) : Between(0.0f, 0.02f);
    const float heading = Between(0.0f, 6.2832f);
    h.velocity = speed * glm::vec2(std::cos(heading), std::sin(heading));
    h.partner = -1;
    if (h.stroke == Stroke::Pinch) {
        // The loop runs on to the end, so the free finger with the highest index becomes the
        // partner.
        for (int other = 0; other < kHands; ++other)
            if (other != hand && !hands_[other].down) h.partner = other;
        if (h.partner < 0) h.stroke = Stroke::Drag;  // no finger free to pinch with
    }
    if (h.stroke != Stroke::Pinch) return Press(hand);
    // Two fingers on either side of one point, turning and spreading or closing.
    Hand& p = hands_[h.partner];
    p.stroke = Stroke::Pinch;
    p.partner = hand;
    h.centre = p.centre = h.at;
    // Both fingers get the same turn and growth but keep copies of their own, each advanced only
    // when that finger is picked, so they drift out of step.
    h.turn = p.turn = static_cast<float>(AnyWay()) * Between(0.0f, 0.15f);
    h.growth = p.growth = Between(-0.01f, 0.01f);
    h.radius = p.radius = Between(0.02f, 0.25f);
    h.angle = Between(0.0f, 6.2832f);
    // Half a turn further round puts the partner on the opposite side of the centre.
    p.angle = h.angle + 3.1416f;
    // Both places must be set before the presses, which send them in the finger-down events.
    h.at = PinchPoint(h);
    p.at = PinchPoint(p);
    Press(hand);
    Press(h.partner);
}

void SoakChild::MoveStroke(int hand) {
    // A stroke that ends returns before the motion event at the bottom, so the finger goes up
    // where it was last reported.
    Hand& h = hands_[hand];
    switch (h.stroke) {
        case Stroke::Tap:
            if (--h.movesLeft < 0) return Lift(hand);
            h.at += glm::vec2(Between(-0.002f, 0.002f), Between(-0.002f, 0.002f));
            break;
        case Stroke::LongPress:
            if (Chance() < 0.03f) return Lift(hand);
            h.at += glm::vec2(Between(-0.001f, 0.001f), Between(-0.001f, 0.001f));
            break;
        case Stroke::Drag:
            if (Chance() < 0.04f) return Lift(hand);
            // The nudges add up, so the drag curves and changes speed instead of running straight.
            h.velocity += glm::vec2(Between(-0.005f, 0.005f), Between(-0.005f, 0.005f));
            h.at += h.velocity;
            break;
        case Stroke::Flick:
            if (--h.movesLeft < 0) return Lift(hand);
            h.at += h.velocity;
            break;
        case Stroke::Scribble:
            if (Chance() < 0.05f) return Lift(hand);
            h.at = Chance() < 0.5f ? glm::vec2(Chance(), Chance())
                                   : h.at + glm::vec2(Between(-0.3f, 0.3f), Between(-0.3f, 0.3f));
            break;
        case Stroke::Wild:
            if (Chance() < 0.05f) return Lift(hand);
            // The factor may be negative or beyond 1, so repeated moves can throw the finger far
            // off: 0.5 × -3 gives -1.5.
            h.at = Chance() < 0.5f ? Absurd() : h.at * Between(-3.0f, 3.0f);
            break;
        case Stroke::Pinch:
            if (Chance() < 0.03f) return Lift(hand);  // either finger may let go first
            h.angle += h.turn;
            // A closing pinch stops at 0.005; a radius below zero would put the finger on the
            // other side of the centre.
            h.radius = std::max(0.005f, h.radius + h.growth);
            h.at = PinchPoint(h);
            break;
    }
    Touch(hand, SDL_FINGERMOTION);
}

glm::vec2 SoakChild::PinchPoint(const Hand& h) const {
    return h.centre + h.radius * glm::vec2(std::cos(h.angle), std::sin(h.angle));
}

void SoakChild::Touch(int hand, std::uint32_t type) {
    const Hand& h = hands_[hand];
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = h.touch;
    // SDL gives finger positions as fractions of the window, the same units as h.at, so nothing is
    // converted.
    event.tfinger.x = h.at.x;
    event.tfinger.y = h.at.y;
    event.tfinger.pressure = 1.0f;
    events_.Handle(event);
}

void SoakChild::Press(int hand) {
    Hand& h = hands_[hand];
    h.down = true;
    // The number must be set before Touch reads it. It only counts up, so an id is not used again.
    h.touch = nextTouch_++;
    Touch(hand, SDL_FINGERDOWN);
}

void SoakChild::Lift(int hand) {
    Hand& h = hands_[hand];
    // The touch id is left in place, as the finger-up event has to carry the same one as its
    // finger-down.
    h.down = false;
    Touch(hand, SDL_FINGERUP);
}

void SoakChild::PressAKey() {
    const float which = Chance();
    const int key = which < 0.4f    ? SDLK_ESCAPE
                    : which < 0.5f  ? SDLK_AC_BACK
                    : which < 0.85f ? SDLK_0 + Pick(10)
                                    : SDLK_a + Pick(26);
    const auto held = std::find(keysHeld_.begin(), keysHeld_.end(), key);
    // A held key is let go seven times in ten and otherwise repeats; it cannot go down afresh
    // while held.
    if (held != keysHeld_.end() && Chance() < 0.7f) {
        keysHeld_.erase(held);
        return Key(key, false);
    }
    if (held != keysHeld_.end()) return Key(key, true, true);  // the key repeats
    const float r = Chance();
    if (r < 0.6f) {  // a press, let go in the same act
        Key(key, true);
        Key(key, false);
    } else if (r < 0.9f) {
        keysHeld_.push_back(key);
        Key(key, true);
    } else {
        Key(key, false);  // up without a down: it went down before the game listened
    }
}

void SoakChild::Key(int key, bool down, bool repeat) {
    SDL_Event event{};
    event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    events_.Handle(event);
}

void SoakChild::ChangeTheWindow() {
    // The events are drawn without regard to the window's present state, so focus may be gained
    // twice or a restore come with nothing minimized.
    const float r = Chance();
    if (r < 0.3f) return Window(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    if (r < 0.6f) return Window(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    if (r < 0.7f) return Window(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    if (r < 0.8f) return Window(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    if (r < 0.9f) return Window(SDL_APP_WILLENTERBACKGROUND);
    Window(SDL_APP_DIDENTERFOREGROUND);
}

void SoakChild::Window(std::uint32_t type, std::uint8_t windowEvent) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_WINDOWEVENT) event.window.event = windowEvent;
    // Handled before the pause is read, as this very event may have caused it. The hands are then
    // only marked as up, since a Lift would send a second finger-up.
    events_.Handle(event);
    // The platform lifts the fingers it knows of when the window goes away.
    if (engine_.applicationPaused())
        for (Hand& h : hands_) h.down = false;
}

// What the platform does on a resize without a window to ask: the screen takes the new size,
// from a phone held upright to a wide desktop window.
void SoakChild::Resize() {
    engine::Screen& screen = engine_.screen();
    // From 64 to 2563 wide and 64 to 1563 high, so neither side can be zero.
    screen.width = 64 + Pick(2500);
    screen.height = 64 + Pick(1500);
}

// A finger nobody pressed, or one past the indices the input knows, straight to the input.
void SoakChild::Ghost() {
    // Gives -1 up to kMaxFingers, one step past the valid indices at either end.
    const int finger = Pick(engine::Input::kMaxFingers + 2) - 1;
    // A finger that is really down is left alone, or the input would lose track of a stroke still
    // going on in hands_. The range is tested first, so only valid indices are looked up.
    if (finger >= 0 && finger < engine::Input::kMaxFingers && input_.IsFingerDown(finger)) return;
    // In pixels of the screen, unlike the fractions that Touch sends.
    const glm::vec2 at{Between(0.0f, static_cast<float>(engine_.screen().width)),
                       Between(0.0f, static_cast<float>(engine_.screen().height))};
    if (Chance() < 0.5f)
        input_.InjectFingerUp(finger, at);
    else
        input_.InjectFingerMove(finger, Chance() < 0.5f ? at : Absurd());
}

}  // namespace salon::soak
