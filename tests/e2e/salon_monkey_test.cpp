// A small child let loose on the real salon: seeded random taps, long presses, scribbles,
// drags out of the window and to absurd coordinates, several fingers lifted in any order,
// lifts without a press, tool keys and Escape mid-drag, pauses, frame times of 0 and 0.25 s,
// and reloads of the salon mid-drag; on the tools table, taps on tools and paint cans, tools
// carried onto the customer, flicks and slow drags of the pages either way, decorations
// dragged from their box and off the table onto the customer or anywhere, pinched and twisted
// by a second finger on the way, until every tool of the table has been on the hair, a
// decoration was dropped on the customer and one twisted, and the pages were pushed past
// either end. After each round of it the hair is still sound, every object is placed
// somewhere, the table rests on a page, no tool sounds or sprays on, the falling pieces,
// effects and decorations are gone, the placed decorations sit where they were put and the
// dump still writes.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "child_dice.h"
#include "engine/core/state_dump.h"
#include "engine/core/time.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh.h"
#include "engine/render/render_module.h"
#include "game/accessories/accessories.h"
#include "game/accessories/accessory.h"
#include "game/accessories/accessory_gestures.h"
#include "game/hair/custom_line_renderer.h"
#include "game/salon/save_hair.h"
#include "game/salon/touch_handler.h"
#include "game/table/rainbow_paint_bucket.h"
#include "game/table/tool_group_paint_buckets.h"
#include "game/tools/tool_cut.h"
#include "game/tools/tool_grow.h"
#include "game/tools/tool_razor.h"
#include "hidden_gl_context.h"
#include "salon_session.h"
#include "scene_soundness.h"
#include "support/temp_folder.h"
#include "table_items.h"

using namespace salon;
using salon::e2e::SalonSession;
using salon::e2e::TableItem;

namespace {

/// What the child gets up to in one scenario; every chance is per frame unless said.
struct Scenario {
    const char* name;
    std::uint32_t seed;
    int rounds;
    int framesPerRound;
    int maxFingers;
    float wildChance;      // a stroke that leaves the window or jumps to huge coordinates
    float ghostChance;     // a move or lift of a finger that is not down
    float keyChance;       // a number key or Escape
    float pauseChance;     // pause or resume
    float oddFrameChance;  // a frame of 0 or 0.25 s
    float reloadChance;    // the salon loaded again
    float tableChance;     // per stroke: the finger lands on the tools table
    // The child gets to every tool, page and end of the table, which takes some 4,000 frames
    // of its play. The scenarios that also leave the window, reload or draw are kept shorter
    // for the time they take in a sanitizer build, and play with what the child reaches.
    bool triesEverything;
    bool drawn = false;  // with a real GL context, so the renderers draw what the child did
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

// On the table: a tap on an item, an item carried onto the customer, a stroke along the table,
// a decoration dragged off the decorations page; a second finger that pinches and twists the
// decoration another finger drags.
enum class Stroke { Press, Scribble, Drag, Wild, TableTap, Carry, Swipe, Decorate, Pinch };

struct FingerState {
    bool down = false;
    Stroke stroke = Stroke::Press;
    glm::vec2 position{0.0f};
    glm::vec2 velocity{0.0f};
    glm::vec2 target{0.0f};  // where a carried tool or decoration is taken
    int framesLeft = 0;      // of a tap, a carry, a swipe or a decoration's drag
    bool triesThePickNext = false;
    int pincher = -1;         // of a decoration's drag, the finger to pinch with; -1 for none
    int framesToPinch = 0;    // until that finger comes down
    int dragger = -1;         // of a pinch, the finger dragging the decoration
    float pinchAngle = 0.0f;  // of a pinch, about the dragging finger, and how it turns a frame
    float pinchTurn = 0.0f;
    float pinchRadius = 0.0f;
    float pinchGrowth = 0.0f;
};

enum class DecorationWish { None, FromTheBox, Twisted };

/// What the child wants to do on the table: put a tool on the hair (the spray from a plain
/// can or from the rainbow can), see a page, push the pages past an end (-1 the first page,
/// 1 the last), or drop decorations from the box on the customer, or twist one.
struct Wish {
    ActiveTool tool = kNoTool;
    bool rainbow = false;
    int page = -1;
    int pastTheEnd = 0;
    DecorationWish decoration = DecorationWish::None;

    bool IsFor(const TableItem& item) const { return tool == item.tool && rainbow == item.rainbow; }
};

/// A tool on the hair; the spray counts by the kind of can it was filled from.
using Use = std::pair<ActiveTool, bool>;

// 2.75 s: longer than a piece's fall, an effect's life and the burst of a popping bubble.
constexpr int kQuietFrames = 165;
// Of the strokes that land on the table, those after what the child wants next.
constexpr float kWishChance = 0.9f;
// Of the other strokes on the table, those along it, some way.
constexpr float kSwipeChance = 0.25f;
// How far, in world units, the view has to go beyond an end page for the table to have been
// pushed past it.
constexpr float kPastTheEnd = 0.1f;
// Frames a tool has to work the hair for the child to have tried it.
constexpr int kFramesOfUse = 10;
// Of the strokes on the decorations page not after a wish, those on a decoration.
constexpr float kDecorateChance = 0.5f;
// Decorations from the box the child wants on the customer, so that some of them meet the
// scissors.
constexpr int kDropsFromTheBox = 3;
// Of the drags of a decoration, those another finger pinches when one is free.
constexpr float kPinchChance = 0.6f;
// Degrees the dragged decoration has to turn in a frame under two fingers to be twisted.
constexpr float kTwistDegrees = 1.0f;

}  // namespace

class SalonMonkey : public SalonSession,
                    public ::testing::WithParamInterface<Scenario>,
                    protected e2e::ChildDice {
  protected:
    void SetUp() override {
        SalonSession::SetUp();
        if (GetParam().drawn) {
            engine::GlContext* gl = e2e::HiddenGlContext(160, 100);
            if (!gl) GTEST_SKIP() << "no OpenGL context can be made here";
            eng->AddModule(std::make_unique<engine::RenderModule>(gl));
        }
        rng_.seed(GetParam().seed);
        head_ = {Screen({-1.3f, 1.2f, 0}), Screen({1.3f, 3.3f, 0})};
        FindSalonParts();
        RememberStrands();
        ForgetGrowth();
        // Every tool and kind of can of the table, every page and either end, in an order of
        // the child's own.
        wishes_ = {Wish{.pastTheEnd = -1}, Wish{.pastTheEnd = 1},
                   Wish{.decoration = DecorationWish::FromTheBox}};
        // A twist takes a second finger.
        if (GetParam().maxFingers > 1) wishes_.push_back({.decoration = DecorationWish::Twisted});
        for (int page = 0; page < static_cast<int>(table_->toolGroups.size()); ++page)
            wishes_.push_back({.page = page});
        for (const TableItem& item : e2e::TableItems(*table_))
            if (std::none_of(wishes_.begin(), wishes_.end(),
                             [&](const Wish& w) { return w.IsFor(item); }))
                wishes_.push_back({.tool = item.tool, .rainbow = item.rainbow});
        std::shuffle(wishes_.begin(), wishes_.end(), rng_);
    }

    glm::vec2 OnHead() {
        return {Between(head_[0].x, head_[1].x), Between(head_[0].y, head_[1].y)};
    }
    bool IsOnHead(glm::vec2 at) const {
        return at.x >= head_[0].x && at.x <= head_[1].x && at.y >= head_[0].y && at.y <= head_[1].y;
    }
    glm::vec2 Anywhere() {
        const engine::Screen& screen = eng->screen();
        return {Between(0.0f, static_cast<float>(screen.width)),
                Between(0.0f, static_cast<float>(screen.height))};
    }
    /// On the front of the counter, below the tools, where a finger drags the table.
    glm::vec2 OnCounter() {
        return {Between(0.1f, 0.9f) * static_cast<float>(eng->screen().width),
                Between(2.0f, 30.0f)};
    }

    void StartStroke(int finger) {
        // What was tapped on the table is tried on the hair next.
        const bool triesThePick = std::exchange(fingers_[finger].triesThePickNext, false);
        if (!triesThePick && Chance() < GetParam().tableChance) return StartTableStroke(finger);
        StartHeadStroke(finger, triesThePick);
    }
    /// A tool being tried lands on the head and stays in the window.
    void StartHeadStroke(int finger, bool tries = false) {
        const Scenario& s = GetParam();
        FingerState& f = fingers_[finger];
        const float r = Chance();
        f.stroke = !tries && Chance() < s.wildChance ? Stroke::Wild
                   : r < 0.3f                        ? Stroke::Press
                   : r < 0.6f                        ? Stroke::Scribble
                                                     : Stroke::Drag;
        f.position = tries || Chance() < 0.8f ? OnHead() : Anywhere();
        f.velocity = {Between(-40.0f, 40.0f), Between(-40.0f, 40.0f)};
        Press(finger);
        if (Chance() < 0.15f) Lift(finger);  // down and up in the same frame: a quick tap
    }

    /// Mostly after what the child wants next; otherwise on anything the finger sees on the
    /// table, or along the table some way.
    void StartTableStroke(int finger) {
        if (const std::optional<Wish> wish = NextWish(); wish && Chance() < kWishChance)
            return GoAfter(finger, *wish);
        if (Chance() < kSwipeChance) return StartSwipe(finger, AnyWay(), false);
        if (const std::vector<TableItem> decorations = DecorationsSeen();
            !decorations.empty() && Chance() < kDecorateChance)
            return Decorate(finger, decorations[Pick(static_cast<int>(decorations.size()))],
                            Chance() < 0.7f);
        const std::vector<TableItem> seen = Seen();
        if (seen.empty()) return StartHeadStroke(finger);  // the page is still sliding in
        const TableItem& item = seen[Pick(static_cast<int>(seen.size()))];
        if (Chance() < 0.5f) return Carry(finger, item);
        Tap(finger, item);
    }
    /// On its page a wished-for tool is tapped and tried on the customer, or carried onto
    /// the customer; elsewhere a flick turns the pages toward it, toward the page wished for,
    /// or toward the end to push past.
    void GoAfter(int finger, const Wish& wish) {
        if (wish.pastTheEnd != 0) return StartSwipe(finger, wish.pastTheEnd, true);
        int page = wish.page;
        if (wish.decoration != DecorationWish::None) {
            const std::vector<TableItem> decorations =
                DecorationsSeen(true, wish.decoration != DecorationWish::FromTheBox);
            if (!decorations.empty())
                return Decorate(finger, decorations[Pick(static_cast<int>(decorations.size()))],
                                true, wish.decoration == DecorationWish::Twisted);
            if (const ToolGroupAccessories* decorationsPage = e2e::DecorationsPage(*table_))
                page = decorationsPage->groupIndex;
        }
        if (wish.tool != kNoTool) {
            const std::vector<TableItem> seen = Seen(&wish);
            if (!seen.empty()) {
                const TableItem& item = seen[Pick(static_cast<int>(seen.size()))];
                return Chance() < 0.5f ? Carry(finger, item) : Tap(finger, item);
            }
            for (const TableItem& item : e2e::TableItems(*table_))
                if (wish.IsFor(item)) page = item.page;
        }
        if (page < 0 || page == table_->currentPage) return;  // the page is still sliding in
        // Page numbers grow the way the finger moves.
        StartSwipe(finger, page > table_->currentPage ? 1 : -1, true);
    }
    /// The items on screen that `wish` is for, or all of them.
    std::vector<TableItem> Seen(const Wish* wish = nullptr) const {
        std::vector<TableItem> seen;
        for (const TableItem& item : e2e::TableItems(*table_))
            if (item.onScreen && (!wish || wish->IsFor(item))) seen.push_back(item);
        return seen;
    }
    /// Down on `item` and up in a few frames; the next stroke of the finger tries it on the
    /// hair.
    void Tap(int finger, const TableItem& item) {
        FingerState& f = fingers_[finger];
        f.stroke = Stroke::TableTap;
        f.position = item.screen + glm::vec2(Between(-3.0f, 3.0f), Between(-3.0f, 3.0f));
        f.framesLeft = Pick(8);
        f.triesThePickNext = true;
        PressOn(finger, item);
        if (f.framesLeft == 0) Lift(finger);
    }
    /// The decorations on screen, those in the box and those on the table as asked.
    std::vector<TableItem> DecorationsSeen(bool inTheBox = true, bool onTheTable = true) const {
        std::vector<TableItem> seen;
        if (inTheBox) seen = e2e::BoxDecorations(*table_);
        if (onTheTable)
            for (const TableItem& item : e2e::ShelfDecorations(*table_)) seen.push_back(item);
        std::erase_if(seen, [](const TableItem& item) { return !item.onScreen; });
        return seen;
    }
    /// Down on the decoration `item`, then over to the customer or anywhere, where the finger
    /// holds a moment and lets go; on the way, another finger free pinches and twists it, on
    /// a chance or when `twists`.
    void Decorate(int finger, const TableItem& item, bool ontoTheCustomer, bool twists = false) {
        FingerState& f = fingers_[finger];
        f.stroke = Stroke::Decorate;
        f.position = item.screen + glm::vec2(Between(-2.0f, 2.0f), Between(-2.0f, 2.0f));
        const float where = Chance();
        f.target = !ontoTheCustomer ? Anywhere()
                   : where < 0.4f   ? OnAStrand()
                   : where < 0.6f   ? OnTheHatsArea()
                                    : OnHead();
        // Longer than the box's tap, which throws the decoration away, and its lift.
        f.framesLeft = 15 + Pick(30);
        f.pincher = -1;
        if (twists || Chance() < kPinchChance) {
            for (int other = 0; other < GetParam().maxFingers; ++other)
                if (other != finger && !fingers_[other].down) f.pincher = other;
            f.framesToPinch = 10 + Pick(5);
        }
        Press(finger);
    }
    /// Under a point along a front strand, where a decoration from the box let go snaps to
    /// it: the decoration rides 0.2 above the finger, in front of the hair.
    glm::vec2 OnAStrand() {
        std::vector<const Hair*> front;
        for (const Hair* hair : holder->hairs)
            if (!hair->isBackHair && !hair->isBeard && hair->customLineRenderer &&
                hair->customLineRenderer->m_Points.size() > 14)
                front.push_back(hair);
        if (front.empty()) return OnHead();
        const Hair* hair = front[Pick(static_cast<int>(front.size()))];
        const glm::vec3 point =
            hair->customLineRenderer->m_Points[static_cast<std::size_t>(6 + Pick(9))].position;
        return Screen(hair->transform()->TransformPoint(point) + glm::vec3(0.0f, -0.2f, 0.1f));
    }
    /// Over the top of the head, where a hat goes.
    glm::vec2 OnTheHatsArea() {
        const engine::GameObject* hats = engine::GameObject::Find("HatsCollider");
        const auto* collider = hats ? hats->GetComponent<engine::Collider>() : nullptr;
        if (!collider) return OnHead();
        return Screen(collider->bounds().center) + glm::vec2(Between(-20, 20), Between(-20, 20));
    }
    /// Down beside the dragging finger, above it, away from the table.
    void StartPinch(int finger, int dragger) {
        FingerState& f = fingers_[finger];
        f.stroke = Stroke::Pinch;
        f.dragger = dragger;
        f.pinchAngle = Between(0.3f, 2.8f);
        f.pinchTurn = static_cast<float>(AnyWay()) * Between(0.03f, 0.12f);
        f.pinchRadius = Between(40.0f, 120.0f);
        f.pinchGrowth = Between(-1.5f, 1.5f);
        f.position = PinchPoint(f);
        Press(finger);
    }
    glm::vec2 PinchPoint(const FingerState& f) const {
        return fingers_[f.dragger].position +
               f.pinchRadius * glm::vec2(std::cos(f.pinchAngle), std::sin(f.pinchAngle));
    }
    /// Down on `item`, then in a few frames over to the customer.
    void Carry(int finger, const TableItem& item) {
        FingerState& f = fingers_[finger];
        f.stroke = Stroke::Carry;
        f.position = item.screen + glm::vec2(Between(-3.0f, 3.0f), Between(-3.0f, 3.0f));
        f.target = OnHead();
        f.framesLeft = 3 + Pick(12);
        PressOn(finger, item);
    }
    /// Along the table, `way` -1 to the left: an aimed flick from the counter, or any flick
    /// (quicker than the table's flick time) or slow drag, from the counter or from an item;
    /// slow drags may go far out of the window.
    void StartSwipe(int finger, int way, bool aimed) {
        FingerState& f = fingers_[finger];
        f.stroke = Stroke::Swipe;
        const std::vector<TableItem> seen = Seen();
        f.position = aimed || seen.empty() || Chance() < 0.6f
                         ? OnCounter()
                         : seen[Pick(static_cast<int>(seen.size()))].screen;
        const bool quick = aimed || Chance() < 0.7f;
        f.framesLeft = quick ? 3 + Pick(8) : 20 + Pick(40);
        f.velocity = {static_cast<float>(way) * (quick ? Between(30, 90) : Between(5, 60)),
                      Between(-4, 4)};
        Press(finger);
    }

    void MoveStroke(int finger) {
        FingerState& f = fingers_[finger];
        switch (f.stroke) {
            case Stroke::Press:
                if (Chance() < 0.1f) f.position += glm::vec2(Between(-2, 2), Between(-2, 2));
                break;
            case Stroke::Scribble:
                f.position = Chance() < 0.5f
                                 ? OnHead()
                                 : f.position + glm::vec2(Between(-300, 300), Between(-300, 300));
                break;
            case Stroke::Drag:
                f.velocity += glm::vec2(Between(-8, 8), Between(-8, 8));
                f.position += f.velocity;  // a steady drag soon leaves the window
                break;
            case Stroke::Wild:
                f.position = Chance() < 0.5f ? Absurd() : f.position * Between(-3.0f, 3.0f);
                break;
            case Stroke::TableTap:
                if (--f.framesLeft <= 0) return Lift(finger);
                f.position += glm::vec2(Between(-1, 1), Between(-1, 1));
                break;
            case Stroke::Carry:
                f.position += (f.target - f.position) / static_cast<float>(f.framesLeft);
                // There, the tool works the hair as any stroke on the head does.
                if (--f.framesLeft <= 0)
                    f.stroke = Chance() < 0.5f ? Stroke::Scribble : Stroke::Press;
                break;
            case Stroke::Swipe:
                f.position += f.velocity;
                if (--f.framesLeft <= 0) {
                    input->InjectFingerMove(finger, f.position);
                    return Lift(finger);
                }
                break;
            case Stroke::Decorate:
                // Over to the target, where it holds until the time is up.
                if (--f.framesLeft <= 0) return LiftDecoration(finger);
                f.position += (f.target - f.position) / std::max(1.0f, f.framesLeft - 5.0f);
                if (f.pincher >= 0 && --f.framesToPinch == 0 && !fingers_[f.pincher].down)
                    StartPinch(f.pincher, finger);
                break;
            case Stroke::Pinch:
                f.pinchAngle += f.pinchTurn;
                f.pinchRadius = std::max(10.0f, f.pinchRadius + f.pinchGrowth);
                f.position = PinchPoint(f);
                break;
        }
        input->InjectFingerMove(finger, f.position);
    }
    void Press(int finger) {
        FingerState& f = fingers_[finger];
        f.down = true;
        input->InjectFingerDown(finger, f.position);
    }
    void PressOn(int finger, const TableItem& item) {
        if (item.tool == kColor) touchedCans_.insert(item.rainbow);
        Press(finger);
    }
    void Lift(int finger) {
        FingerState& f = fingers_[finger];
        f.down = false;
        input->InjectFingerUp(finger, f.position);
    }
    /// The pinching finger lets go first or after, as a child's hand does.
    void LiftDecoration(int finger) {
        const int pincher = std::exchange(fingers_[finger].pincher, -1);
        const bool pinching = pincher >= 0 && fingers_[pincher].down &&
                              fingers_[pincher].stroke == Stroke::Pinch &&
                              fingers_[pincher].dragger == finger;
        const bool pincherFirst = Chance() < 0.5f;
        if (pinching && pincherFirst) Lift(pincher);
        Lift(finger);
        if (pinching && !pincherFirst) Lift(pincher);
    }
    float LiftChance(Stroke stroke) const {
        switch (stroke) {
            case Stroke::Press:
                return 0.02f;  // long presses
            case Stroke::Scribble:
                return 0.05f;
            case Stroke::TableTap:
            case Stroke::Swipe:
            case Stroke::Decorate:
            case Stroke::Pinch:
                return 0.0f;  // they end themselves
            default:
                return 0.03f;
        }
    }

    /// One frame of child input, then the frame itself.
    void ChildFrame() {
        const Scenario& s = GetParam();
        for (int finger = 0; finger < s.maxFingers; ++finger) {
            FingerState& f = fingers_[finger];
            const bool othersDown =
                std::any_of(fingers_.begin(), fingers_.end(), [](auto& g) { return g.down; });
            if (!f.down) {
                const float downChance = finger == 0 ? 0.08f : othersDown ? 0.04f : 0.01f;
                if (Chance() < downChance) StartStroke(finger);
            } else if (Chance() < LiftChance(f.stroke)) {
                Lift(finger);
            } else {
                MoveStroke(finger);
            }
        }
        if (Chance() < s.ghostChance) {
            // A finger nobody pressed, or one past the last index the platform knows.
            const int finger = Pick(engine::Input::kMaxFingers + 2) - 1;
            if (finger < 0 || finger >= engine::Input::kMaxFingers || !fingers_[finger].down) {
                if (Chance() < 0.5f)
                    input->InjectFingerUp(finger, Anywhere());
                else
                    input->InjectFingerMove(finger, Absurd());
            }
        }
        if (Chance() < s.keyChance) PressAKey();
        if (Chance() < s.pauseChance) eng->SetApplicationPaused(!eng->applicationPaused());
        if (Chance() < s.reloadChance) ReloadTheSalon();
        if (HasFatalFailure()) return;

        // Minimized, the program steps no frames but the events still queue up; unfocused,
        // it goes on stepping.
        if (eng->applicationPaused() && Chance() < 0.5f) return;
        float dt = kDt;
        if (Chance() < s.oddFrameChance) dt = Chance() < 0.5f ? 0.0f : 0.25f;
        eng->Step(dt);
        ++frames_;
        ExpectFiniteHair();
        if (holder && holder->hairUpdates > 0) sawCombing_ = true;
        const ActiveTool inHand = SharedGameState::Instance().activeTool();
        if (CountNamed("HairCutoff") > 0) {
            sawCuts_ = true;
            snipped_ = snipped_ || inHand == kCut;
        }
        inHandThisRound_.insert(inHand);
        largestSmoothFrame_ =
            std::max(largestSmoothFrame_, engine::Time::Current().smoothDeltaTime());
        if (CustomerWorksWithTheFinger()) ++framesOnHair_[{inHand, SprayFromRainbow()}];
        if (TableAtRest()) pagesShown_.insert(table_->currentPage);
        NotePushPastTheEnds();
        NoteGrowth();
        NoteDecorations();
    }
    /// A decoration from the box lies on the customer once the box lists it placed; one was
    /// twisted once it turned in a frame with two fingers on it.
    void NoteDecorations() {
        if (!table_) return;
        const Accessories* box = e2e::DecorationBox(*table_);
        const ToolGroupAccessories* page = e2e::DecorationsPage(*table_);
        if (box)
            for (const auto& item : box->spawnedAccessories)
                if (item && item != box->activeAccessory) droppedFromBox_.insert(item.get());
        std::optional<float> angle;
        const auto pinched = [&](const engine::Ref<engine::GameObject>& dragged, int secondFinger) {
            if (dragged && secondFinger >= 0) angle = ZAngle(dragged->transform()->rotation());
        };
        if (box) pinched(box->activeAccessory, box->secondFinger);
        if (page) pinched(page->activeAccessory, page->secondFinger);
        if (angle && lastPinchedAngle_) {
            const float turn = std::abs(*angle - *lastPinchedAngle_);
            twisted_ |= std::min(turn, 360.0f - turn) > kTwistDegrees;
        }
        lastPinchedAngle_ = angle;
    }
    /// Page 0 lies at the largest x: the view beyond it shows the table pushed past it.
    void NotePushPastTheEnds() {
        if (!table_ || !table_->cameraHolder || table_->positions.empty()) return;
        const float x = table_->cameraHolder->transform()->position().x;
        if (x > table_->positions.front() + kPastTheEnd) pushedPast_.insert(-1);
        if (x < table_->positions.back() - kPastTheEnd) pushedPast_.insert(1);
    }
    /// The colour spray is in hand, filled from the rainbow can.
    bool SprayFromRainbow() const {
        if (SharedGameState::Instance().activeTool() != kColor || !table_) return false;
        for (const auto& page : table_->toolGroups)
            if (const auto* cans = dynamic_cast<const ToolGroupPaintBuckets*>(page.get()))
                return dynamic_cast<const RainbowPaintBucket*>(cans->selectedBucket.get());
        return false;
    }
    /// Which strands the bottle has lengthened since the salon was loaded.
    void NoteGrowth() {
        if (!holder) return;
        for (std::size_t k = 0; k < holder->hairs.size(); ++k) {
            grown_[k] = grown_[k] || holder->hairs[k]->length > lastLengths_[k];
            lastLengths_[k] = holder->hairs[k]->length;
        }
    }

    /// The customer has the finger, over the hair, and the tool in hand has begun on it.
    bool CustomerWorksWithTheFinger() const {
        if (!holder || !touchHandler_ || !holder->lastMousePosition) return false;
        const int finger = touchHandler_->currentFinger;
        return touchHandler_->receiver == kTouchReceiverCharacter && finger >= 0 &&
               input->IsFingerDown(finger) && IsOnHead(input->GetFingerPosition(finger));
    }
    /// The scissors are tried once they have cut: a pass over the face leaves nothing to see.
    /// The spray is tried with each kind of can once the child picked one of that kind.
    bool Fulfilled(const Wish& wish) const {
        if (wish.pastTheEnd != 0) return pushedPast_.count(wish.pastTheEnd) > 0;
        if (wish.decoration == DecorationWish::FromTheBox)
            return static_cast<int>(droppedFromBox_.size()) >= kDropsFromTheBox;
        if (wish.decoration == DecorationWish::Twisted) return twisted_;
        if (wish.page >= 0) return pagesShown_.count(wish.page) > 0;
        if (wish.tool == kCut) return snipped_;
        if (wish.tool == kColor && touchedCans_.count(wish.rainbow) == 0) return false;
        const auto use = framesOnHair_.find({wish.tool, wish.rainbow});
        return use != framesOnHair_.end() && use->second >= kFramesOfUse;
    }
    std::optional<Wish> NextWish() const {
        for (const Wish& wish : wishes_)
            if (!Fulfilled(wish)) return wish;
        return std::nullopt;
    }

    void PressAKey() {
        // Half the presses pick up the comb or the scissors, so both get used.
        const float which = Chance();
        const int key = which < 0.15f  ? SDLK_ESCAPE
                        : which < 0.6f ? (Chance() < 0.5f ? SDLK_1 : SDLK_6)
                                       : SDLK_0 + Pick(10);
        const float r = Chance();
        if (r < 0.7f) input->InjectKeyDown(key);
        if (r > 0.2f) input->InjectKeyUp(key);  // sometimes held, sometimes up without down
    }

    void ReloadTheSalon() {
        holder = nullptr;  // these leave with the scene
        table_ = nullptr;
        touchHandler_ = nullptr;
        // A back key still held would lead the new salon home before its ways home are gone.
        input->InjectKeyUp(SDLK_ESCAPE);
        if (Chance() < 0.5f) {
            ASSERT_TRUE(eng->scenes().LoadSceneNow("Salon"));
        } else {
            eng->scenes().LoadScene("Salon");  // swapped when the next frame is presented
            eng->Step(kDt);
        }
        eng->Step(kDt);  // the new salon builds its customer and holder on its first frame
        FindSalonParts();
        if (HasFatalFailure()) return;
        RememberStrands();
        ForgetGrowth();
        touchedCans_.clear();  // the new salon's paint page starts on its first can
    }
    void ForgetGrowth() {
        grown_.assign(holder->hairs.size(), false);
        lastLengths_ = startLengths_;
    }

    void FindSalonParts() {
        // The child plays in the salon: its ways home (the home button, the back key) have a
        // test of their own, salon_home_test.cpp.
        for (const char* wayHome : {"HomeCanvas", "Navigation"})
            if (auto* way = Find<engine::Transform>(wayHome))
                engine::DestroyImmediate(way->gameObject());
        holder = Find<CharacterHolder>("SetupScene");
        table_ = Find<ToolsTable>("ToolsTable");
        touchHandler_ = Find<TouchHandler>("TouchHandler");
        ASSERT_TRUE(holder && table_ && touchHandler_);
    }
    template <typename T>
    static T* Find(const char* objectName) {
        engine::GameObject* go = engine::GameObject::Find(objectName);
        EXPECT_NE(go, nullptr) << objectName;
        return go ? go->GetComponent<T>() : nullptr;
    }

    void RememberStrands() {
        startLengths_.clear();
        for (const Hair* hair : holder->hairs) startLengths_.push_back(hair->length);
        inHandThisRound_.clear();
        largestSmoothFrame_ = 0.0f;
    }
    bool WasInHand(ActiveTool tool) const { return inHandThisRound_.count(tool) > 0; }

    void ExpectFiniteHair() {
        if (!holder || !holder->mergedMesh) return;
        const auto& vertices = holder->mergedMesh->vertices();
        ASSERT_TRUE(std::all_of(vertices.begin(), vertices.end(), e2e::Finite))
            << "frame " << frames_;
    }

    /// Every finger up, the keys and pause let go, and quiet frames for the falls to end.
    void StopAndWait() {
        for (int finger = 0; finger < engine::Input::kMaxFingers; ++finger)
            if (fingers_[finger].down) Lift(finger);
        for (int key = SDLK_0; key <= SDLK_9; ++key) input->InjectKeyUp(key);
        input->InjectKeyUp(SDLK_ESCAPE);
        eng->SetApplicationPaused(false);
        Step(kQuietFrames);
    }

    static int CountNamed(const char* name) {
        int count = 0;
        engine::SceneManager::Current().ForEachScene([&](engine::Scene& scene) {
            for (engine::GameObject* root : scene.rootObjects())
                if (root->name() == name) ++count;
        });
        return count;
    }

    void ExpectSoundLengths(const Hair& hair, float startLength, bool grown) const {
        const std::string& name = hair.gameObject()->name();
        EXPECT_TRUE(std::isfinite(hair.length)) << name;
        if (WasInHand(kGrow) || WasInHand(kRazor) || WasInHand(kShave)) {
            // The razor leaves no strand shorter than its shortest trim (the shaver's stub and
            // the razor's removed strands are longer), and the bottle grows none past the
            // length it was installed with by more than its last step, 0.84 times a smoothed
            // frame time.
            EXPECT_GE(hair.length, std::min(startLength, ToolRazor::kShortestTrim)) << name;
            const float lastStep = ToolGrow::kGrowthPerSecond * largestSmoothFrame_;
            EXPECT_LE(hair.length, std::max(startLength, hair.maxLength + lastStep)) << name;
        } else {
            // Comb and scissors never lengthen a strand, and a cut stops at the scissors'
            // floor (or at the preset's shortest length for a strand already below it).
            EXPECT_LE(hair.length, startLength) << name;
            EXPECT_GE(hair.length, std::min(startLength, ToolCut::kMinimumLength)) << name;
        }
        EXPECT_GE(hair.length, SaveHair::kShortestLength) << name;
        e2e::ExpectSoundSegments(hair, grown);
    }

    /// Every decoration waits in its slot, lies where it was placed, or is a copy off the
    /// table let go over no target: whatever fell, thrown away or off a strand that was cut,
    /// is gone. The box holds no more placed than its cap.
    void ExpectDecorationsSettled() const {
        const Accessories* box = e2e::DecorationBox(*table_);
        const ToolGroupAccessories* page = e2e::DecorationsPage(*table_);
        ASSERT_TRUE(box && page);
        EXPECT_FALSE(box->activeAccessory);
        EXPECT_FALSE(page->activeAccessory);
        EXPECT_LE(static_cast<int>(box->spawnedAccessories.size()),
                  Accessories::kMaxPlacedAccessories);
        const auto waiting = [&](const engine::GameObject* item) {
            return std::any_of(
                box->accessoryGroups.begin(), box->accessoryGroups.end(),
                [&](const AccessoryGroup& g) { return g.currentGameObject == item; });
        };
        for (const Accessory* accessory : AllDecorations()) {
            const engine::GameObject* item = accessory->gameObject();
            const std::string& name = item->name();
            if (const Hair* strand = accessory->hairObjectToFollow.get()) {
                EXPECT_TRUE(accessory->didSnap) << name;
                EXPECT_TRUE(std::any_of(strand->accessories.begin(), strand->accessories.end(),
                                        [&](const auto& ref) { return ref == accessory; }))
                    << name << " follows a strand that has let go of it";
            }
            const bool placed = accessory->didSnap || accessory->isInstalled;
            if (accessory->parentGroup) {
                EXPECT_TRUE(waiting(item) || (placed && Contains(box->spawnedAccessories, item)))
                    << name << " from the box is neither in a slot nor placed";
            } else if (Contains(page->spawnedAccessories, item)) {
                EXPECT_TRUE(placed) << name << " is listed placed but sits nowhere";
            }
        }
    }
    static std::vector<const Accessory*> AllDecorations() {
        std::vector<const Accessory*> all;
        engine::SceneManager::Current().ForEachScene([&](engine::Scene& scene) {
            for (engine::GameObject* root : scene.rootObjects())
                for (const Accessory* a : root->GetComponentsInChildren<Accessory>(true))
                    all.push_back(a);
        });
        return all;
    }

    bool TableAtRest() const {
        return table_ && !table_->isDragging && table_->cameraHolder &&
               glm::distance(table_->cameraHolder->transform()->position(),
                             table_->currentPagePosition()) < 0.01f;
    }
    /// Resting on a page in range, with no finger on it.
    void ExpectTableAtRest() const {
        EXPECT_GE(table_->currentPage, 0);
        EXPECT_LT(table_->currentPage, static_cast<int>(table_->toolGroups.size()));
        EXPECT_FALSE(table_->isDragging);
        ASSERT_TRUE(table_->cameraHolder);
        const glm::vec3 at = table_->cameraHolder->transform()->position();
        ASSERT_TRUE(e2e::Finite(at));
        EXPECT_LT(glm::distance(at, table_->currentPagePosition()), 0.01f);
    }

    void ExpectSoundAfterRound(int round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectFiniteHair();
        ASSERT_EQ(holder->hairs.size(), startLengths_.size());
        NoteGrowth();  // the bottle's last growth frames run on after the finger lifts
        for (std::size_t k = 0; k < holder->hairs.size(); ++k) {
            ExpectSoundLengths(*holder->hairs[k], startLengths_[k], grown_[k]);
            e2e::ExpectSoundColours(*holder->hairs[k]);
        }
        // The mesh drawn is the one the strands wrote.
        EXPECT_EQ(holder->mergedMesh->vertices(), *holder->vertices);
        EXPECT_EQ(holder->mergedMesh->colors32(), *holder->colors);
        EXPECT_EQ(e2e::FirstObjectPlacedNowhere(), "");
        EXPECT_EQ(e2e::FirstLoopSounding(), "");
        EXPECT_EQ(e2e::FirstParticlesInTheAir(), "");
        ExpectTableAtRest();
        ExpectDecorationsSettled();
        EXPECT_EQ(CountNamed("HairCutoff"), 0);
        e2e::ExpectHairEffectsOwned(*holder);
        if (!steadyCensus_) steadyCensus_ = e2e::ObjectCensus();
        EXPECT_EQ(e2e::CensusChange(*steadyCensus_, e2e::ObjectCensus()), "");

        const engine::test::TempFolder folder("dump");
        std::string error;
        ASSERT_TRUE(engine::WriteStateDump(folder / "state.json", &error)) << error;
        std::ifstream in(folder / "state.json");
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(dump.is_discarded());
        EXPECT_EQ(dump["scenes"].size(), 2u);
        RememberStrands();
    }

    std::array<glm::vec2, 2> head_{};
    std::array<FingerState, engine::Input::kMaxFingers> fingers_{};
    ToolsTable* table_ = nullptr;
    TouchHandler* touchHandler_ = nullptr;
    std::vector<float> startLengths_;
    std::optional<std::map<std::string, int>> steadyCensus_;
    /// Every tool of the table and either end, in the order the child wants to try them.
    std::vector<Wish> wishes_;
    std::map<Use, int> framesOnHair_;
    /// Since the salon was loaded, whether the child's finger landed on a plain can (false)
    /// and on the rainbow can (true).
    std::set<bool> touchedCans_;
    /// The pages the table came to rest on.
    std::set<int> pagesShown_;
    /// -1 once the table was pushed past the first page, 1 past the last.
    std::set<int> pushedPast_;
    /// The decorations seen placed on the customer, by where they came from.
    std::set<const engine::GameObject*> droppedFromBox_;
    bool twisted_ = false;
    /// The angle of the decoration two fingers held a frame ago.
    std::optional<float> lastPinchedAngle_;
    int frames_ = 0;
    bool sawCombing_ = false;
    bool sawCuts_ = false;
    bool snipped_ = false;  // pieces fell with the scissors in hand
    /// Since the lengths were last taken.
    std::set<ActiveTool> inHandThisRound_;
    float largestSmoothFrame_ = 0.0f;
    /// Since the salon was loaded: each strand's length a frame ago and whether it grew.
    std::vector<float> lastLengths_;
    std::vector<bool> grown_;
};

TEST_P(SalonMonkey, TheSalonSurvivesAndSettles) {
    const Scenario& s = GetParam();
    for (int round = 0; round < s.rounds; ++round) {
        // Rounds start with the scissors and the comb in turn; the keys and the table change
        // them after.
        SharedGameState::Instance().setActiveTool(round % 2 == 0 ? kCut : kComb);
        for (int i = 0; i < s.framesPerRound; ++i) {
            ChildFrame();
            if (HasFatalFailure()) return;
        }
        StopAndWait();
        ExpectSoundAfterRound(round);
        if (HasFatalFailure()) return;
    }
    // The child did reach the hair with both tools, and with every tool of the table, saw
    // every page and pushed the pages past either end.
    EXPECT_TRUE(sawCombing_);
    EXPECT_TRUE(sawCuts_);
    if (!s.triesEverything) return;
    // A change to the game shifts the child's play; should it now fall short of a wish,
    // give the scenario more frames.
    for (const Wish& wish : wishes_)
        EXPECT_TRUE(Fulfilled(wish))
            << "the child never got to: tool " << wish.tool
            << (wish.rainbow ? " (rainbow can)" : "") << ", page " << wish.page << ", past the end "
            << wish.pastTheEnd << ", decoration wish " << static_cast<int>(wish.decoration);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Child, SalonMonkey, ::testing::Values(
    //        name               seed rounds frames fingers wild  ghost keys  pause odd   reload table every drawn
    Scenario{"OneFinger",         11,  3,   1600,   1,      0.0f, 0.0f, 0.02f, 0.0f, 0.0f, 0.0f,  0.7f, true},
    Scenario{"ManyFingers",       23,  3,   1200,   3,      0.0f, 0.05f, 0.02f, 0.0f, 0.0f, 0.0f, 0.7f, true},
    Scenario{"OutOfTheWindow",    37,  3,    600,   2,      0.4f, 0.05f, 0.02f, 0.0f, 0.0f, 0.0f, 0.7f, false},
    Scenario{"PausesAndOddFrames",41,  3,   1400,   2,      0.1f, 0.02f, 0.03f, 0.02f, 0.05f, 0.0f, 0.7f, true},
    Scenario{"ReloadsMidDrag",    53,  3,    800,   2,      0.1f, 0.02f, 0.03f, 0.01f, 0.02f, 0.01f, 0.3f, false},
    Scenario{"Drawn",             69,  3,    300,   2,      0.2f, 0.02f, 0.03f, 0.01f, 0.02f, 0.01f, 0.15f, false, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on
