/*
 * Drives immediate-mode GUI calls through real engine steps and checks what they leave behind:
 * clicks returned, draw lists filled, warnings logged and overlay lines written. Most tests hand a
 * lambda to the fixture, which puts it in a probe component; the engine runs it in the GUI phase
 * of a step, so its results can be read only after stepping. Touches are injected before the step
 * that should see them. Where the order of drawing matters, a recording renderer takes the place
 * of a real one and writes down what it is told to draw.
 */
#include "engine/platform/gui.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/texture_2d.h"

using namespace engine;

namespace {

/// Runs a function as its OnGUI.
class GuiProbe : public Component {
  public:
    explicit GuiProbe(std::function<void()> draw) : draw_(std::move(draw)) {}

  protected:
    // Gui calls take effect only in this phase, so a test's calls have to go through here and not
    // stand in its body.
    void OnGUI() override { draw_(); }

  private:
    std::function<void()> draw_;
};

// No window and no renderer: the Gui lays out, hit-tests and fills its draw lists all the
// same. The screen is 400 x 300; GUI rects are from the upper left, input from the lower left.
class GuiTest : public testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;
    // Used both for the engine's screen and for flipping touches. The two must agree, or a touch
    // would miss the rect it is meant for.
    static constexpr int kHeight = 300;

    GuiTest() : engine_(EngineConfig{.seed = 1, .screen = {400, kHeight, 96}}) {
        input_ = &Input::Install(engine_);
        gui_ = &Gui::Install(engine_);
    }
    // The component keeps the function and calls it again in later steps, so locals captured by
    // reference must live until the test's last Step.
    void OnGui(std::function<void()> draw) {
        GameObject::Create("gui")->AddComponent<GuiProbe>(std::move(draw));
    }
    /// Upper-left GUI pixels to the input's lower-left ones.
    static glm::vec2 At(float x, float y) { return {x, kHeight - 1 - y}; }
    // Press and lift go into separate steps, so the GUI gets a frame with the finger down before
    // the one in which it is up. A y of 60 from the top becomes 300 - 1 - 60 = 239 for the input.
    void Tap(float x, float y) {
        input_->InjectFingerDown(0, At(x, y));
        engine_.Step(kDt);
        input_->InjectFingerUp(0, At(x, y));
        engine_.Step(kDt);
    }

    Engine engine_;
    Input* input_;
    Gui* gui_;
};

TEST_F(GuiTest, ButtonClicksOnALiftInsideAfterAPressInside) {
    int clicks = 0;
    // Button returns true only in the frame of the click, so adding the result up counts clicks
    // over all steps.
    OnGui([&] { clicks += Gui::Button({50, 50, 100, 40}, "Play"); });
    engine_.Step(kDt);
    Tap(60, 60);
    EXPECT_EQ(clicks, 1);
    Tap(10, 10);  // outside
    EXPECT_EQ(clicks, 1);

    // Pressed inside, dragged out before the lift: no click. Pressed outside, lifted inside:
    // none either.
    input_->InjectFingerDown(0, At(60, 60));
    // The press needs a step of its own to be seen inside the button before the finger leaves.
    engine_.Step(kDt);
    input_->InjectFingerMove(0, At(300, 200));
    // Move and lift arrive in the same step, so the next frame finds the finger already up at
    // (300, 200). The button spans x 50 to 150 and y 50 to 90.
    input_->InjectFingerUp(0, At(300, 200));
    engine_.Step(kDt);
    // Now the other way round: the press begins outside, so lifting over the button must not
    // count.
    input_->InjectFingerDown(0, At(300, 200));
    engine_.Step(kDt);
    input_->InjectFingerMove(0, At(60, 60));
    input_->InjectFingerUp(0, At(60, 60));
    engine_.Step(kDt);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, LowerDepthCoversButtonsBehindIt) {
    int front = 0, back = 0;
    // The back button is called first, so it would get the tap if the order of calls decided. At
    // (60, 60) both rects lie under the finger and only the one of depth -10 may click; (150, 150)
    // is outside the front one, which ends at 100.
    OnGui([&] {
        Gui::SetDepth(10);
        back += Gui::Button({0, 0, 200, 200}, "back");
        Gui::SetDepth(-10);
        front += Gui::Button({50, 50, 50, 50}, "front");
    });
    engine_.Step(kDt);
    Tap(60, 60);    // where both are
    Tap(150, 150);  // only the back one
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
}

TEST_F(GuiTest, LayersDrawBackToFrontWithTheOverlayLast) {
    OnGui([] {
        Gui::SetDepth(-5);
        Gui::Label({0, 0, 100, 20}, "front");
        Gui::SetDepth(5);
        // A null texture still gives a plain quad, and it needs no renderer.
        Gui::DrawTexture({0, 0, 400, 300}, nullptr);
        Gui::SetDepth(0);
        Gui::Label({0, 40, 100, 20}, "middle");
    });
    gui_->SetOverlayVisible(true);
    // ImGui sizes a self-sizing window in its first frame and shows it from the second.
    engine_.Step(kDt);
    engine_.Step(kDt);
    const ImDrawData& data = gui_->drawData();
    // One list for each depth used and one for the overlay. They run from the highest depth to the
    // lowest, 5, 0, -5, although the calls came as -5, 5, 0. The assert also guards the indexing
    // below.
    ASSERT_EQ(data.CmdListsCount, 4);
    // The full-screen quad alone: 4 vertices.
    EXPECT_EQ(data.CmdLists[0]->VtxBuffer.Size, 4);
    // Labels are 4 vertices a glyph: "middle" then "front".
    EXPECT_EQ(data.CmdLists[1]->VtxBuffer.Size, 6 * 4);
    EXPECT_EQ(data.CmdLists[2]->VtxBuffer.Size, 5 * 4);
    EXPECT_GT(data.CmdLists[3]->VtxBuffer.Size, 0);  // the overlay window
}

TEST_F(GuiTest, DepthAndColorStartEachFrameAtTheirDefaults) {
    // Starts at a value that is not the default, so the test fails if the lambda never runs.
    int depthSeen = 99;
    Color colorSeen;
    OnGui([&] {
        depthSeen = Gui::depth();
        colorSeen = Gui::color();
        Gui::SetDepth(-1000);
        Gui::SetColor({1, 0, 0, 0.5f});
    });
    engine_.Step(kDt);
    // The first step ended with depth -1000 and a half-transparent red. This one reads both before
    // setting them, so it sees whether they were put back between frames.
    engine_.Step(kDt);
    EXPECT_EQ(depthSeen, 0);
    EXPECT_EQ(colorSeen, Color::White());
}

/// Walks the draw commands as a backend does and writes down what it would draw.
class RecordingRenderer : public GuiRenderer {
  public:
    // The list belongs to the test, which reads it after the Gui has taken the renderer. It must
    // outlive every step that draws.
    explicit RecordingRenderer(std::vector<std::string>* drawn) : drawn_(drawn) {}
    void NewFrame() override {}
    void Draw(ImDrawData& data) override {
        for (int i = 0; i < data.CmdListsCount; ++i)
            for (const ImDrawCmd& cmd : data.CmdLists[i]->CmdBuffer) {
                // The reset marker is a special value and not a function that can be called, so it
                // has to be tested before the general callback branch. Calling the other callbacks
                // is what gives a texture its turn between ImGui's own commands. Commands without
                // elements draw nothing and are not written down.
                if (cmd.UserCallback == ImDrawCallback_ResetRenderState)
                    drawn_->push_back("reset");
                else if (cmd.UserCallback)
                    cmd.UserCallback(data.CmdLists[i], &cmd);
                else if (cmd.ElemCount > 0)
                    drawn_->push_back("imgui");
            }
    }
    // Cuts the rect to whole pixels and the alpha to three characters, so 0.5, which to_string
    // writes as "0.500000", is recorded as "0.5".
    void DrawTexture(const Texture& texture, const GuiRect& rect, Color tint) override {
        drawn_->push_back(texture.name + " " + std::to_string(static_cast<int>(rect.x)) + "," +
                          std::to_string(static_cast<int>(rect.y)) + " " +
                          std::to_string(static_cast<int>(rect.width)) + "x" +
                          std::to_string(static_cast<int>(rect.height)) + " alpha " +
                          std::to_string(tint.a).substr(0, 3));
    }

  private:
    std::vector<std::string>* drawn_;
};

TEST_F(GuiTest, TexturesDrawInTheirPlaceAmongTheLayers) {
    std::vector<std::string> drawn;
    gui_->SetRenderer(std::make_unique<RecordingRenderer>(&drawn));
    // Held by a shared_ptr because the Gui skips a texture that is not.
    auto photo = std::make_shared<Texture2D>(2, 2);
    photo->name = "photo";
    OnGui([&] {
        Gui::SetDepth(-1);
        Gui::Label({0, 0, 100, 20}, "front");
        Gui::SetDepth(0);
        Gui::SetColor({1, 1, 1, 0.5f});
        Gui::DrawTexture({10, 20, 30, 40}, photo.get());
    });
    engine_.Step(kDt);
    // The photo has depth 0 and so comes before the label of depth -1, though it was called later.
    // The reset follows it so that ImGui's next command does not run with state the texture's
    // drawing left. The alpha is the one set with SetColor.
    EXPECT_EQ(drawn, (std::vector<std::string>{"photo 10,20 30x40 alpha 0.5", "reset", "imgui"}));
}

TEST_F(GuiTest, TexturesWithoutARendererAreSkippedWithAWarning) {
    auto photo = std::make_shared<Texture2D>(2, 2);
    OnGui([&] { Gui::DrawTexture({0, 0, 10, 10}, photo.get()); });
    // Set up before the step, since the warning is logged while the step runs.
    LogCapture log;
    engine_.Step(kDt);
    EXPECT_TRUE(log.Contains("textures are not drawn without a renderer", LogLevel::Warning));
    EXPECT_EQ(gui_->drawData().CmdListsCount, 0);
}

TEST_F(GuiTest, ATextureNobodyOwnsIsSkippedWithAWarning) {
    std::vector<std::string> drawn;
    gui_->SetRenderer(std::make_unique<RecordingRenderer>(&drawn));
    // Lives on the stack, so no shared_ptr holds it.
    Texture2D loose(2, 2);
    OnGui([&] { Gui::DrawTexture({0, 0, 10, 10}, &loose); });
    LogCapture log;
    engine_.Step(kDt);
    EXPECT_TRUE(log.Contains("needs a texture held by a shared_ptr", LogLevel::Warning));
    // Not even a reset is recorded: the skipped texture leaves no command behind.
    EXPECT_TRUE(drawn.empty());
}

TEST_F(GuiTest, CallsOutsideTheGuiPhaseDoNothing) {
    // Called from the test's body before any step. The rect covers the whole screen, and the step
    // below shows that nothing was kept for the next GUI phase either.
    EXPECT_FALSE(Gui::Button({0, 0, 400, 300}, "never"));
    Gui::Label({0, 0, 10, 10}, "never");
    engine_.Step(kDt);
    EXPECT_EQ(gui_->drawData().CmdListsCount, 0);
}

TEST_F(GuiTest, OverlayShowsWallClockFrameTimeFrameStatsAndKeyedLines) {
    // Frames of kDt that take 25 ms on the wall clock (a fixed step on a slow machine).
    double now = 0.0;
    gui_->SetClock([&] { return now; });
    RenderStats stats;
    // The source captures stats by reference, so figures changed between steps reach the overlay.
    gui_->SetFrameStatsSource([&] { return stats; });
    // Setting a key again replaces its line and an empty value removes it. Of these four calls
    // only "scene: Salon" is left.
    Gui::SetOverlayLine("scene", "Demo");
    Gui::SetOverlayLine("customer", "Anton");
    Gui::SetOverlayLine("scene", "Salon");
    Gui::SetOverlayLine("customer", "");
    // Gives the clock its first reading. The 25 ms added afterwards become the frame time of the
    // second step, and 1 / 0.025 is 40 fps.
    engine_.Step(kDt);
    now += 0.025;
    stats.drawCalls = 7;
    stats.triangles = 120;
    stats.textureBinds = 3;
    engine_.Step(kDt);
    const std::vector<std::string> text = gui_->OverlayText();
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text[0], "frame: 25.00 ms  40.0 fps  worst 25.00 ms");
    EXPECT_EQ(text[1], "draw calls: 7  triangles 120  texture binds 3");
    EXPECT_EQ(std::count_if(text.begin(), text.end(),
                            [](const std::string& line) {
                                return line.starts_with("scene") || line.starts_with("customer");
                            }),
              1);
    EXPECT_EQ(text.back(), "scene: Salon") << "keyed lines after the diagnostics";
}

}  // namespace
