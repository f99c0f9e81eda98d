// The real salon's tools table under a finger: a tap picks a tool with its sound and pop-up,
// a drag from the tool onto the customer works the hair with it, and a flick turns the page
// while the customer stays in view.
#include <gtest/gtest.h>

#include "dump_search.h"
#include "engine/anim/animation.h"
#include "engine/core/state_dump.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/salon/tool_in_hand_picture.h"
#include "game/table/paint_bucket.h"
#include "game/table/tool_group_paint_buckets.h"
#include "game/table/tools_table.h"
#include "game/tools/tool.h"
#include "game/tools/tool_sounds.h"
#include "salon_session.h"

using namespace salon;
using salon::e2e::CountDumped;
using salon::e2e::DumpedFields;

namespace {

// A fixture that plays the child's finger: each helper injects touch events and steps the engine,
// and the tests then read the result from the table, the sounds, the shared state or a state dump.
// The base SetUp has to run first, because the objects looked up here belong to the salon it
// brings up. Both pointers are borrowed from that scene and are never deleted here.
class SalonTable : public salon::e2e::SalonSession {
  protected:
    void SetUp() override {
        SalonSession::SetUp();
        table = engine::GameObject::Find("ToolsTable")->GetComponent<ToolsTable>();
        ASSERT_NE(table, nullptr);
        sounds = engine::GameObject::Find("Sounds")->GetComponent<ToolSounds>();
        ASSERT_NE(sounds, nullptr);
    }

    // Returns the first tool with this id. `ADD_FAILURE` marks the test failed but does not leave
    // it, since gtest's ASSERT macros need a function returning void; the caller then gets null
    // and has to check it before using the tool.
    Tool* OnTable(ActiveTool id) const {
        for (Tool* tool : table->gameObject()->GetComponentsInChildren<Tool>(true))
            if (tool->toolId == id) return tool;
        ADD_FAILURE() << "no tool " << id << " on the table";
        return nullptr;
    }
    // Aims at the middle of the collider's bounds rather than at the object's origin, since the
    // collider is what a touch has to meet. It is worked out anew on each call, so it stays right
    // after the tool or the camera has moved.
    glm::vec2 ScreenOf(const engine::Component* item) const {
        return Screen(item->GetComponent<engine::Collider>()->bounds().center);
    }
    // Press and release each get a frame of their own, so the game sees the finger down before it
    // sees it gone. Both happen at one point, which keeps the tap from looking like a drag.
    void Tap(glm::vec2 at) {
        input->InjectFingerDown(0, at);
        Step();
        input->InjectFingerUp(0, at);
        Step();
    }
    /// Down at `from`, then through `path` (world points on z = 0), a move a frame, and up.
    void Drag(glm::vec2 from, const std::vector<glm::vec3>& path) {
        // The press lands on `from` itself, which need not be the first point of the path; the
        // tool under it is what the drag takes along.
        input->InjectFingerDown(0, from);
        Step();
        for (const glm::vec3& p : path) {
            input->InjectFingerMove(0, Screen(p));
            Step();
        }
        // The finger lifts where the last move left it, so the release adds no movement. This
        // needs a path with at least one point.
        input->InjectFingerUp(0, Screen(path.back()));
        Step();
    }
    /// A quick sideways stroke along the bottom of the screen, held well under 0.3 s;
    /// `direction` -1 moves the finger to the left.
    void Flick(int direction) {
        const glm::vec2 start{engine::Camera::main()->pixelWidth() * 0.5f, 8.0f};
        input->InjectFingerDown(0, start);
        Step();
        // Six moves of 40 pixels, one a frame: with `direction` -1 the offsets run -40, -80 and so
        // on to -240, the same place the finger is lifted from.
        for (int i = 1; i <= 6; ++i) {
            input->InjectFingerMove(0, start + glm::vec2(direction * 40.0f * i, 0.0f));
            Step();
        }
        input->InjectFingerUp(0, start + glm::vec2(direction * 240.0f, 0.0f));
        Step();
    }
    // An empty reference or an object without an Animation counts as not playing, so a missing
    // part fails the expectation instead of crashing the test.
    static bool Playing(const engine::Ref<engine::GameObject>& go, const char* clip) {
        auto* animation = go ? go->GetComponent<engine::Animation>() : nullptr;
        return animation && animation->IsPlaying(clip);
    }
    /// Points from above the fringe down through it, starting `from` the table.
    static std::vector<glm::vec3> Through(glm::vec3 above, glm::vec3 below, int steps) {
        std::vector<glm::vec3> path;
        // Both ends are included, so `steps` 8 gives nine points, an eighth of the way apart.
        // `steps` has to be at least 1, as 0 would divide zero by zero.
        for (int i = 0; i <= steps; ++i) path.push_back(glm::mix(above, below, i / float(steps)));
        return path;
    }

    ToolsTable* table = nullptr;
    ToolSounds* sounds = nullptr;
};

}  // namespace

TEST_F(SalonTable, ATapPicksTheScissorsWithTheirSoundAndPopUpAndADragFromThemCutsTheFringe) {
    Tool* scissors = OnTable(kCut);
    Tool* comb = OnTable(kComb);
    ASSERT_TRUE(scissors && comb);
    // The comb has to be in hand at the start: only then does the press on the scissors change the
    // tool and give the comb something to sink back from.
    ASSERT_EQ(SharedGameState::Instance().activeTool(), kComb);

    // The checks that follow run while the finger is still down, so they hold the table to
    // choosing a tool on the press, not on the release.
    input->InjectFingerDown(0, ScreenOf(scissors));
    Step();
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kCut);
    EXPECT_TRUE(sounds->reusableAudioSources.IsSounding("scissors_select"));
    EXPECT_TRUE(Playing(scissors->modelHolder, "ToolSelectionActive"));
    EXPECT_TRUE(Playing(comb->modelHolder, "ToolSelectionInactive"));
    // Checked one frame after the press with no allowance for a glide: the marker has to be at the
    // scissors at once.
    EXPECT_FLOAT_EQ(table->selectedToolMarker->transform()->position().x,
                    scissors->transform()->position().x);
    input->InjectFingerUp(0, ScreenOf(scissors));
    // Forty frames let the pop-up and sink-back clips run out; the heights read next would
    // otherwise be those of a clip halfway through.
    Step(40);
    EXPECT_GT(scissors->modelHolder->transform()->localPosition().y, 0.05f) << "popped up";
    EXPECT_NEAR(comb->modelHolder->transform()->localPosition().y, 0.0f, 1e-3f) << "sunk back";

    // Lengths are kept in the order of `holder->hairs`, so entry k can be compared with strand k
    // after the stroke.
    std::vector<float> lengths;
    for (const Hair* hair : holder->hairs) lengths.push_back(hair->length);
    input->InjectFingerDown(0, ScreenOf(scissors));
    Step();
    // The depth given is the camera's own z, its distance from the plane z = 0 when it looks
    // straight along z, so the path starts on the plane that the rest of it runs on.
    const glm::vec3 fromTable = engine::Camera::main()->ScreenToWorldPoint(
        {ScreenOf(scissors), engine::Camera::main()->transform()->position().z});
    // Nine points lead from the table to just above the fringe, then thirteen go straight down at
    // x = 0.3 from y = 2.6 to 2.0, in steps of 0.05. The point where the two parts meet is in
    // both, so the finger rests there for one frame.
    std::vector<glm::vec3> path = Through(fromTable, {0.3f, 2.6f, 0.0f}, 8);
    for (const glm::vec3& p : Through({0.3f, 2.6f, 0.0f}, {0.3f, 2.0f, 0.0f}, 12))
        path.push_back(p);
    // Cut pieces are only there for a while, so the dump is searched after every move and the
    // highest count is kept; a single look after the stroke could come too late.
    std::size_t mostPieces = 0;
    nlohmann::json dumpDuringFall;
    for (const glm::vec3& p : path) {
        input->InjectFingerMove(0, Screen(p));
        Step();
        const nlohmann::json dump = engine::DumpEngineState();
        const std::size_t pieces = static_cast<std::size_t>(CountDumped(dump, "HairCutoff"));
        if (pieces > mostPieces) mostPieces = pieces, dumpDuringFall = dump;
    }
    input->InjectFingerUp(0, Screen(path.back()));
    Step();

    int cut = 0;
    // Each comparison adds 1 for a strand now shorter than its recorded length and 0 otherwise, so
    // the check below asks for at least four cut strands.
    for (int k = 0; k < holder->hairCount; ++k) cut += holder->hairs[k]->length < lengths[k];
    EXPECT_GT(cut, 3) << "the scissors came off the table into the customer's hair";
    EXPECT_GT(mostPieces, 0u) << "the state dump shows the cut pieces falling";
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kCut) << "still in hand after the stroke";
}

TEST_F(SalonTable, PickingTheShowerHidesTheSelectedToolMarkerAndAnyOtherToolShowsIt) {
    Tap(ScreenOf(OnTable(kShower)));
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kShower);
    EXPECT_TRUE(sounds->reusableAudioSources.IsSounding("shower_select"));
    EXPECT_FALSE(table->selectedToolMarker->activeSelf()) << "the head already shows it";
    // The towel comes second on purpose: with the marker just hidden by the shower, finding it
    // active shows that this pick brought it back.
    Tap(ScreenOf(OnTable(kTowel)));
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kTowel);
    EXPECT_TRUE(table->selectedToolMarker->activeSelf());
}

TEST_F(SalonTable, TheCombPickedBackFromTheTableCombsTheFringeAndTheDumpShowsIt) {
    Tool* comb = OnTable(kComb);
    ASSERT_TRUE(comb);
    // The session starts with the comb in hand, so the scissors are picked first; otherwise
    // picking the comb would change nothing.
    Tap(ScreenOf(OnTable(kCut)));
    Step(20);
    input->InjectFingerDown(0, ScreenOf(comb));
    Step();
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kComb);
    EXPECT_TRUE(sounds->reusableAudioSources.IsSounding("comb_select"));
    EXPECT_TRUE(Playing(comb->modelHolder, "ToolSelectionActive"));
    input->InjectFingerUp(0, ScreenOf(comb));
    Step(20);

    // Taken once the pick has settled and before the stroke, so that the differences found later
    // come from the combing.
    const nlohmann::json before = engine::DumpEngineState();
    const glm::vec3 fromTable = engine::Camera::main()->ScreenToWorldPoint(
        {ScreenOf(comb), engine::Camera::main()->transform()->position().z});
    std::vector<glm::vec3> path = Through(fromTable, {0.1f, 2.3f, 0.0f}, 8);
    // Twenty small moves to the right and slightly down, from (0.1, 2.3) to (0.5, 2.1), slow
    // enough to pass through the strands rather than jump over them.
    for (int i = 1; i <= 20; ++i) path.push_back({0.1f + 0.02f * i, 2.3f - 0.01f * i, 0.0f});
    Drag(ScreenOf(comb), path);
    Step(20);
    const nlohmann::json after = engine::DumpEngineState();

    int changedInDump = 0;
    for (const Hair* hair : holder->hairs) {
        const std::string& name = hair->gameObject()->name();
        const nlohmann::json* was = DumpedFields(before, name, "Hair");
        const nlohmann::json* now = DumpedFields(after, name, "Hair");
        // Strands are matched by name; one that is absent from either dump ends the test here,
        // before the null would be used.
        ASSERT_TRUE(was && now) << name;
        // The values are compared exactly, so even a tiny change in `p23` counts as a moved
        // strand.
        changedInDump += (*was)["p23"] != (*now)["p23"];
    }
    EXPECT_GT(changedInDump, 0) << "the comb moved strands, and the dump shows their new shape";
    EXPECT_LT(changedInDump, holder->hairCount) << "a stroke catches a lock, not the whole head";
}

TEST_F(SalonTable, WhileAFingerWorksOnTheCustomerALightPictureOfTheToolStaysBesideIt) {
    auto* shown = engine::GameObject::Find("ToolInHandPicture")->GetComponent<ToolInHandPicture>();
    ASSERT_NE(shown, nullptr);
    const glm::vec3 fringe{0.1f, 2.3f, 0.0f};
    input->InjectFingerDown(0, Screen(fringe));
    Step();
    // The ten moves end 0.2 to the right of the fringe point, which is where `finger` is worked
    // out below.
    for (int i = 1; i <= 10; ++i) {
        input->InjectFingerMove(0, Screen(fringe + glm::vec3(0.02f * i, 0.0f, 0.0f)));
        Step();
    }
    ASSERT_TRUE(shown->picture);
    EXPECT_EQ(shown->shownTool, kComb);
    engine::Camera* camera = engine::Camera::main();
    const glm::vec3 at = camera->WorldToScreenPoint(shown->picture->transform()->position());
    const glm::vec2 finger = Screen(fringe + glm::vec3(0.2f, 0.0f, 0.0f));
    // The gap is taken as a share of the screen's height, so the limits hold at any resolution: on
    // a screen 800 pixels high they are 56 and 160 pixels.
    const float apart = glm::distance(glm::vec2(at), finger) / camera->pixelHeight();
    EXPECT_GT(apart, 0.07f) << "beside the finger, not over the strands under it";
    EXPECT_LT(apart, 0.2f);
    EXPECT_LT(at.z, camera->WorldToScreenPoint(fringe).z) << "in front of the customer";
    // Every part has to pass, as one opaque piece would hide the hair. The layer matters because
    // the picture hangs between camera and customer, where it could otherwise catch rays meant for
    // what is behind it.
    for (engine::Renderer* r : shown->picture->GetComponentsInChildren<engine::Renderer>(true)) {
        EXPECT_LT(r->sharedMaterial()->color.a, 1.0f) << "see-through";
        EXPECT_EQ(r->gameObject()->layer(), engine::Physics::kIgnoreRaycastLayer);
    }
    input->InjectFingerUp(0, finger);
    Step();
    EXPECT_FALSE(shown->picture) << "gone with the finger";

    // The shower's head follows the finger itself.
    Tap(ScreenOf(OnTable(kShower)));
    input->InjectFingerDown(0, Screen(fringe));
    for (int i = 0; i < 10; ++i) {
        input->InjectFingerMove(0, Screen(fringe + glm::vec3(0.0f, 0.01f * i, 0.0f)));
        Step();
    }
    // Looked at while the finger is still down, so the picture is missing because of the tool and
    // not because of a release.
    EXPECT_FALSE(shown->picture);
    input->InjectFingerUp(0, Screen(fringe));
    Step();
}

TEST_F(SalonTable, AFlickTurnsOnePageAndTheViewGlidesThereWithTheCustomerWhileThePagesStay) {
    // Recorded before the first flick, to be compared exactly afterwards: the camera and the
    // customer move, the page does not.
    const glm::vec3 pageAt = table->toolGroups[2]->transform()->position();
    engine::GameObject* customer =
        engine::GameObject::Find("SetupScene")->GetComponent<CharacterHolder>()->character.get();
    ASSERT_NE(customer, nullptr);

    Flick(-1);
    EXPECT_EQ(table->currentPage, 2) << "to the left, the photo booth";
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kNoTool) << "nothing to hold there";
    // The page number changes at once but the view glides, so the positions are read only after
    // 120 frames.
    Step(120);
    EXPECT_NEAR(table->cameraHolder->transform()->position().x, table->positions[2], 0.01f);
    EXPECT_NEAR(customer->transform()->position().x, table->positions[2], 0.01f)
        << "the customer travels with the view";
    EXPECT_EQ(table->toolGroups[2]->transform()->position(), pageAt) << "the pages never move";
    EXPECT_NEAR(table->paginationMarker->transform()->position().x,
                table->markers[2]->transform()->position().x, 0.005f);

    Flick(-1);
    EXPECT_EQ(table->currentPage, 1);
    // Nobody has tapped a can yet: turning to this page is enough to put its tool in hand, where
    // the page before left none.
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kColor) << "the open can's spray";
    auto* paint = dynamic_cast<ToolGroupPaintBuckets*>(table->toolGroups[1].get());
    ASSERT_TRUE(paint && paint->selectedBucket);
    EXPECT_TRUE(paint->selectedBucket->isActive);
    // Kept as a plain pointer because `selectedBucket` changes with the next tap, and the can that
    // was open still has to be checked for closing.
    PaintBucket* red = paint->selectedBucket.get();
    EXPECT_TRUE(Playing(red->cap, "color_can_open"));
    // The view has to come to rest before the next tap, since `ScreenOf` projects through the
    // camera as it stands at that moment.
    Step(120);
    PaintBucket* orange = paint->buckets[1].get();
    Tap(ScreenOf(orange));
    EXPECT_TRUE(sounds->reusableAudioSources.IsSounding("spray_select"));
    EXPECT_TRUE(orange->isActive && Playing(orange->cap, "color_can_open"));
    EXPECT_FALSE(red->isActive);
    EXPECT_TRUE(Playing(red->cap, "color_can_close"));
    EXPECT_EQ(SharedGameState::Instance().activeCanColor, orange->canColor);

    // Flicks to the left lower the page number. From page 1 the first of these reaches 0 and the
    // other two must change nothing; had the count run on to -2, the four flicks back would end on
    // 2 instead of 4.
    for (int i = 0; i < 3; ++i) Flick(-1);
    EXPECT_EQ(table->currentPage, 0) << "never beyond the last page";
    for (int i = 0; i < 4; ++i) Flick(1);
    EXPECT_EQ(table->currentPage, 4) << "the styling page";
    EXPECT_EQ(SharedGameState::Instance().activeTool(), kCurl);
}

TEST_F(SalonTable, ThePictureOfTheToolKeepsOffTheFaceAndAwayFromTheFingerWhereverItWorks) {
    auto* shown = engine::GameObject::Find("ToolInHandPicture")->GetComponent<ToolInHandPicture>();
    const auto* face = engine::GameObject::Find("FaceCollider")->GetComponent<engine::Collider>();
    ASSERT_TRUE(shown && face);
    engine::Camera* camera = engine::Camera::main();
    // Gives the screen rectangle around a box by projecting its eight corners. The three bits of
    // `corner` choose the signs of x, y and z, so 5 gives (1, -1, 1). `lo` and `hi` start far
    // beyond any pixel, so the first corner replaces both. The rectangle can be larger than the
    // object's outline, which makes the overlap test stricter.
    const auto onScreen = [&](const engine::Bounds& box) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const glm::vec2 at(camera->WorldToScreenPoint(box.center + sign * box.extents));
            lo = glm::min(lo, at);
            hi = glm::max(hi, at);
        }
        return std::pair{lo, hi};
    };
    const struct {
        const char* what;
        glm::vec3 finger;
    } spots[] = {{"fringe over the right eye", {-0.18f, 2.2f, 0.0f}},
                 {"fringe over the left eye", {0.18f, 2.2f, 0.0f}},
                 {"the cheek", {-0.25f, 1.8f, 0.0f}},
                 {"the chin", {0.05f, 1.7f, 0.0f}},
                 {"the side of the head", {0.45f, 2.1f, 0.0f}},
                 {"the top of the head", {0.0f, 2.6f, 0.0f}}};
    // Each spot has its own press and release, so the picture is placed afresh rather than carried
    // over from the spot before.
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.what);
        input->InjectFingerDown(0, Screen(spot.finger));
        Step();
        for (int i = 1; i <= 6; ++i) {
            input->InjectFingerMove(0, Screen(spot.finger + glm::vec3(0.005f * i, 0.0f, 0.0f)));
            Step();
        }
        ASSERT_TRUE(shown->picture);
        const auto [faceLo, faceHi] = onScreen(face->bounds());  // the head leans to the finger
        const glm::vec2 finger = Screen(spot.finger + glm::vec3(0.03f, 0.0f, 0.0f));
        for (engine::Renderer* r : shown->picture->GetComponentsInChildren<engine::Renderer>()) {
            const auto [lo, hi] = onScreen(r->bounds());
            // Two rectangles overlap only when they do so along both x and y; sharing just an edge
            // does not count.
            const bool overFace =
                lo.x < faceHi.x && hi.x > faceLo.x && lo.y < faceHi.y && hi.y > faceLo.y;
            EXPECT_FALSE(overFace) << r->gameObject()->name();
        }
        const glm::vec2 at(camera->WorldToScreenPoint(shown->picture->transform()->position()));
        EXPECT_GT(glm::distance(at, finger), 0.07f * camera->pixelHeight()) << "off the finger";
        input->InjectFingerUp(0, finger);
        Step();
    }
}
