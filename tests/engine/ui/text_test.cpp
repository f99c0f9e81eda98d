/*
 * Checks how Text turns a string into quads of a UiMesh: glyphs rasterised into the font's atlas,
 * line wrapping, alignment, canvas scale, and what happens without a usable font. Most tests take
 * one path: MakeText places a label at (100, 100), Build fills the fixture's mesh from it, and the
 * test then reads quad, line and batch counts or QuadBounds. That mesh holds just the label built
 * last, so assertions on it must follow the right Build.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_mesh.h"
#include "support/temp_folder.h"
#include "ui_test_scene.h"

namespace engine::test {
namespace {

class TextTest : public UiTestScene {
  protected:
    // A skip raised here also keeps the test body from running, so the tests of this fixture can
    // dereference the label's font.
    void SetUp() override {
        if (!Font::System()) GTEST_SKIP() << "no system font";
    }
    Text* MakeText(const char* content, glm::vec2 size,
                   TextAnchor alignment = TextAnchor::UpperLeft) {
        Text* t = Place<Text>({100, 100}, size);
        t->SetText(content);
        t->fontSize = 20;
        t->alignment = alignment;
        return t;
    }
    // Clearing first makes counts and bounds belong to `t` alone. The returned reference is the
    // fixture's own mesh, so the next Build changes it.
    const UiMesh& Build(Text* t) {
        mesh.Clear();
        t->PopulateMesh(mesh);
        return mesh;
    }
    // The bounds start inverted and shrink onto the vertices. An empty mesh would leave them
    // inverted at 1e9 and -1e9, so build at least one quad first.
    Rect QuadBounds() const {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const UiVertex& v : mesh.vertices()) {
            lo = glm::min(lo, glm::vec2(v.position));
            hi = glm::max(hi, glm::vec2(v.position));
        }
        return Rect::FromMinMax(lo, hi);
    }
    // Pixels of the atlas that some glyph covers.
    static int CoveredAtlasPixels(const Font& font) {
        auto atlas = std::static_pointer_cast<Texture2D>(font.atlas());
        int n = 0;
        for (const Color32& c : atlas->GetPixels32()) n += c.a > 0;
        return n;
    }
    UiMesh mesh;
};

TEST_F(TextTest, EnglishAndChineseBothRasteriseGlyphs) {
    Text* english = MakeText("Hello", {400, 100});
    EXPECT_EQ(Build(english).quadCount(), 5);
    int afterEnglish = CoveredAtlasPixels(*english->font());
    EXPECT_GT(afterEnglish, 0);

    Text* chinese = MakeText("你好世界", {400, 100});
    EXPECT_EQ(Build(chinese).quadCount(), 4);
    // Coverage has to grow past what "Hello" left behind, which shows that the Chinese characters
    // added pixels of their own.
    EXPECT_GT(CoveredAtlasPixels(*chinese->font()), afterEnglish);
    // Every quad samples the font's atlas: one draw call for all the text.
    EXPECT_EQ(mesh.batches().size(), 1u);
}

TEST_F(TextTest, GlyphsAreRasterisedOncePerSize) {
    Text* t = MakeText("aaaa", {400, 100});
    Font& font = *t->font();
    Build(t);
    int glyphs = font.glyphCount();
    Build(t);
    EXPECT_EQ(font.glyphCount(), glyphs);
    t->fontSize = 31;
    Build(t);
    // All four letters are the same, so a new size costs one more glyph and not four.
    EXPECT_EQ(font.glyphCount(), glyphs + 1);
}

TEST_F(TextTest, WrapsBetweenWordsAndBetweenChineseCharacters) {
    Text* english = MakeText("one two three four five six", {90, 400});
    Build(english);
    EXPECT_GT(english->lineCount(), 2);
    // The box spans x 100 to 190; the extra half pixel is tolerance.
    EXPECT_LE(QuadBounds().max().x, 190.5f);

    // There is no space in this string, so a second line proves a break between two characters.
    Text* chinese = MakeText("一二三四五六七八九十", {90, 400});
    Build(chinese);
    EXPECT_GT(chinese->lineCount(), 1);
    EXPECT_LE(QuadBounds().max().x, 190.5f);

    english->wrap = false;
    Build(english);
    EXPECT_EQ(english->lineCount(), 1);

    Text* lines = MakeText("a\nb\n\nc", {400, 400});
    Build(lines);
    // The empty line between the two newlines counts as a line but adds no quad: four lines, three
    // quads.
    EXPECT_EQ(lines->lineCount(), 4);
    EXPECT_EQ(mesh.quadCount(), 3);
}

struct AlignmentCase {
    TextAnchor anchor;
    bool right, top;  // which edges the glyphs hug (left/bottom otherwise, or centred)
    bool centred;
};

class TextAlignmentTest : public TextTest, public testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignmentTest, GlyphsSitWhereTheAlignmentSays) {
    Text* t = MakeText("Hi", {300, 200}, GetParam().anchor);  // rect x 100..400, y 100..300
    Build(t);
    Rect b = QuadBounds();
    if (GetParam().centred) {
        EXPECT_NEAR(b.center().x, 250.0f, 10.0f);
        EXPECT_NEAR(b.center().y, 200.0f, 10.0f);
    } else {
        // y grows upwards, so the gap to the top edge is 300 minus the highest vertex. The
        // tolerances leave room for the space between a glyph and the edge of its line.
        EXPECT_NEAR(GetParam().right ? 400.0f - b.max().x : b.x - 100.0f, 0.0f, 6.0f);
        EXPECT_NEAR(GetParam().top ? 300.0f - b.max().y : b.y - 100.0f, 0.0f, 10.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignmentTest,
                         testing::Values(AlignmentCase{TextAnchor::UpperLeft, false, true, false},
                                         AlignmentCase{TextAnchor::LowerRight, true, false, false},
                                         AlignmentCase{TextAnchor::MiddleCenter, false, false,
                                                       true}));

TEST_F(TextTest, ScaledCanvasRasterisesAtScreenSize) {
    canvas->scaleFactor = 2.0f;
    canvas->UpdateLayout();
    Text* t = MakeText("H", {200, 100});
    Build(t);
    // Font size 20 on a canvas of scale 2 needs the 40 pixel glyph, and the quad must be exactly
    // as high as that glyph.
    const Font::Glyph& big = t->font()->GetGlyph('H', 40);
    EXPECT_NEAR(QuadBounds().height, big.size.y, 0.01f);
}

TEST(TextFontTest, MissingFontWarnsOnceAndDrawsNothing) {
    Engine eng;
    const TempFolder emptyAssets;
    Resources::SetRoot(emptyAssets.path());
    GameObject::Create("Canvas")->AddComponent<Canvas>();
    Text* t = GameObject::Create("Label")->AddComponent<Text>();
    t->SetText("Hello 你好");
    t->SetFontPath("Fonts/DoesNotExist");
    LogCapture log;
    UiMesh mesh;
    t->PopulateMesh(mesh);
    // The second call on the same label shows that a missing font is reported once and not on each
    // rebuild.
    t->PopulateMesh(mesh);
    EXPECT_EQ(mesh.quadCount(), 0);
    int warnings = 0;
    for (const LogEntry& e : log.entries()) warnings += e.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    Resources::Reset();
}

TEST(TextFontTest, FileThatIsNotAFontIsNull) {
    LogCapture log;
    const TempFolder folder;
    const auto path = folder / "strand_not_a_font.ttf";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fputs("not a font", f);
        std::fclose(f);
    }
    // Both failures give null: a file that exists but holds plain text, and a path that does not
    // exist.
    EXPECT_EQ(Font::LoadFile(path), nullptr);
    EXPECT_EQ(Font::LoadFile("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains("Font:", LogLevel::Warning));
}

}  // namespace
}  // namespace engine::test
