/*
 * Taps, slides and lifts a simulated finger on a button and counts which of its hooks run. The
 * fixture builds a camera and a box in a private engine. Its helpers inject one finger event and
 * step one frame, so the button sees events in order and time advances 0.05 s with each. That time
 * matters because the button ignores touches at first, and the cases either wait this out or test
 * it.
 */
#include "game/table/tools_table_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"

using namespace salon;

namespace {

// Replaces the three hooks with counters and does not call the base versions, so the counts are
// the sole effect of a hook here.
class RecordingButton : public ToolsTableButton {
  public:
    int highlighted = 0, normal = 0, selected = 0;

  protected:
    void ButtonHighlighted() override { ++highlighted; }
    void ButtonNormal() override { ++normal; }
    void DidSelectButton() override { ++selected; }
};

// A unit box at the origin seen by the main camera at z = 5; the button listens from the
// start of each case.
class ToolsTableButtonTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.05f;

    ToolsTableButtonTest() : input(engine::Input::Install(eng)) {
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, 5});
        camera = cam->AddComponent<engine::Camera>();
        engine::GameObject* go = engine::GameObject::Create("CameraButton");
        go->AddComponent<engine::BoxCollider>()->size = {1, 1, 0.1f};
        button = go->AddComponent<RecordingButton>();
    }
    glm::vec2 Center() const {
        glm::vec3 s = camera->WorldToScreenPoint({0, 0, 0});
        return {s.x, s.y};
    }
    // Used as a point off the button: 200 px to the right of its centre on the screen.
    glm::vec2 Outside() const { return Center() + glm::vec2(200, 0); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(kDt);
    }
    void Down(glm::vec2 p) {
        input.InjectFingerDown(0, p);
        Frames(1);
    }
    void Move(glm::vec2 p) {
        input.InjectFingerMove(0, p);
        Frames(1);
    }
    void Up(glm::vec2 p) {
        input.InjectFingerUp(0, p);
        Frames(1);
    }

    // Must stay declared before `input`: members are initialised in declaration order, and
    // Input::Install needs an engine that already exists.
    engine::Engine eng;
    engine::Input& input;
    engine::Camera* camera = nullptr;
    RecordingButton* button = nullptr;
};

TEST_F(ToolsTableButtonTest, SelectedOnlyByALiftOverItNearWhereTheFingerLanded) {
    struct Case {
        const char* what;
        bool downOnButton;
        std::vector<glm::vec2> moves;  // offsets from the centre
        glm::vec2 lift;
        int selected;
    } cases[] = {
        {"a tap", true, {}, {0, 0}, 1},
        {"a lift 9 px away", true, {{9, 0}}, {9, 0}, 1},
        {"a lift 10 px away", true, {{10, 0}}, {10, 0}, 0},
        {"a slide off and back", true, {{200, 0}, {0, 0}}, {0, 0}, 1},
        {"a slide off and a lift outside", true, {{200, 0}}, {200, 0}, 0},
        {"a finger that landed elsewhere", false, {{0, 0}}, {0, 0}, 0},
    };
    Frames(3);  // past the 0.1 s of deafness
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The button is shared by all the cases, so the count starts again for each one.
        button->selected = 0;
        Down(c.downOnButton ? Center() : Outside());
        // Offsets are measured from the centre and do not add up: {200, 0} then {0, 0} ends back
        // on the centre.
        for (glm::vec2 offset : c.moves) Move(Center() + offset);
        Up(Center() + c.lift);
        EXPECT_EQ(button->selected, c.selected);
        EXPECT_FALSE(button->touchInside);
    }
}

TEST_F(ToolsTableButtonTest, SlidingOffShowsItNormalAndSlidingBackHighlightsItAgain) {
    Frames(3);
    Down(Center());
    EXPECT_TRUE(button->isHighlighted);
    Move(Outside());
    EXPECT_FALSE(button->isHighlighted);
    Move(Center());
    EXPECT_TRUE(button->isHighlighted);
    Up(Center());
    EXPECT_FALSE(button->isHighlighted);
    // One for the landing and one for the slide back.
    EXPECT_EQ(button->highlighted, 2);
    EXPECT_EQ(button->normal, 1);  // a selection ends without ButtonNormal
    EXPECT_EQ(button->selected, 1);
}

TEST_F(ToolsTableButtonTest, ATapInTheFirstTenthOfASecondIsNotHeard) {
    Down(Center());
    Up(Center());
    EXPECT_EQ(button->highlighted, 0);
    EXPECT_EQ(button->selected, 0);
    // The unheard tap took two frames, 0.10 s; this one brings the clock to 0.15 s, past the deaf
    // period.
    Frames(1);
    Down(Center());
    Up(Center());
    EXPECT_EQ(button->selected, 1);
}

}  // namespace
