// Colour markup of immediate-mode texts: tags that parse colour their runs, nested ones go
// back to the outer colour, broken ones stay as text.
#include "engine/platform/gui_markup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kBase = Color::White();
constexpr Color kGreen{5 / 255.0f, 200 / 255.0f, 5 / 255.0f, 1.0f};
constexpr Color kBlack{0, 0, 0, 1};

struct MarkupCase {
    const char* markup;
    std::vector<std::pair<std::string, Color>> runs;
};

TEST(GuiMarkup, SplitsTextIntoColouredRuns) {
    const MarkupCase cases[] = {
        {"plain", {{"plain", kBase}}},
        {"Swipe <color=#05c805ff>right</color>!",
         {{"Swipe ", kBase}, {"right", kGreen}, {"!", kBase}}},
        {"<color=#000000ff>a <color=#05c805>b</color> c</color>",
         {{"a ", kBlack}, {"b", kGreen}, {" c", kBlack}}},
        {"<color=#000000ff>open to the end", {{"open to the end", kBlack}}},
        {"<color=#zz>x</color>", {{"<color=#zz>x</color>", kBase}}},
        {"", {}},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.markup);
        const std::vector<GuiTextRun> runs = ParseColorMarkup(c.markup, kBase);
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first);
            EXPECT_NEAR(runs[i].color.g, c.runs[i].second.g, 1e-6f);
            EXPECT_NEAR(runs[i].color.r, c.runs[i].second.r, 1e-6f);
        }
    }
}

}  // namespace
}  // namespace engine
