// Gui::Text in the system font: a text with characters not yet baked waits one frame while
// the atlas is built again with them, then draws; known characters draw at once.
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/gui.h"

using namespace engine;

namespace {

class TextProbe : public Component {
  public:
    // Public so that the test can change the text between steps.
    std::string text;

  protected:
    void OnGUI() override { Gui::Text({0, 0, 400, 100}, text, {40.0f, 4.0f, true}); }
};

// Draws nothing and only counts how often it is told of a rebuilt atlas.
class CountingRenderer : public GuiRenderer {
  public:
    int atlasChanges = 0;
    void NewFrame() override {}
    void Draw(ImDrawData&) override {}
    void FontAtlasChanged() override { ++atlasChanges; }
    void DrawTexture(const Texture&, const GuiRect&, Color) override {}
};

// The probe is the only thing drawing in this test, so zero means that its text was held back.
int VerticesDrawn(const Gui& gui) {
    return gui.drawData().TotalVtxCount;
}

TEST(GuiText, NewCharactersAreBakedBeforeTheyDraw) {
    Engine engine(EngineConfig{.seed = 1, .screen = {400, 300, 96}});
    Gui& gui = Gui::Install(engine);
    auto renderer = std::make_unique<CountingRenderer>();
    // Taken before the move, because the unique_ptr is empty afterwards. The Gui owns the renderer
    // from then on.
    CountingRenderer* counts = renderer.get();
    gui.SetRenderer(std::move(renderer));
    auto* probe = GameObject::Create("text")->AddComponent<TextProbe>();

    probe->text = "Swipe <color=#05c805ff>up</color>";
    engine.Step(0.1f);
    EXPECT_EQ(VerticesDrawn(gui), 0) << "the first text waits for the system font";
    engine.Step(0.1f);
    EXPECT_EQ(counts->atlasChanges, 1);
    const int english = VerticesDrawn(gui);
    EXPECT_GT(english, 0);

    // None of these characters were in the first text, so the wait and the rebuild happen a second
    // time.
    probe->text = "向上滑动";
    engine.Step(0.1f);
    EXPECT_EQ(VerticesDrawn(gui), 0);
    engine.Step(0.1f);
    EXPECT_EQ(counts->atlasChanges, 2);
    EXPECT_GT(VerticesDrawn(gui), 0);

    // Each character here already occurred in the first text. Drawing at once also shows that the
    // rebuild for the Chinese text kept the earlier ones.
    probe->text = "Swipe up";
    engine.Step(0.1f);
    EXPECT_GT(VerticesDrawn(gui), 0) << "nothing new to bake";
    EXPECT_EQ(counts->atlasChanges, 2);
}

}  // namespace
