/*
 * Feeds small tables to ParseLangTable and checks the two maps it returns, dic1 with the Chinese
 * text and dic2 with the English one, plus the warnings it logs. One-line tables run through a
 * single parameterised body, while the last test joins good, broken and repeated lines into one
 * input. The LogCapture is made before each parse, because the warnings are part of what is
 * checked.
 */
#include "game/localization/lang_table.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using salon::LangTable;
using salon::ParseLangTable;

namespace {

struct LineCase {
    const char* name;
    const char* text;
    const char* chinese;  // of the key "k"; null when it must be missing
    const char* english;
    bool warns;
};

const LineCase kLines[] = {
    {"ThreeFields", "k=你好=Hello", "你好", "Hello", false},
    {"FurtherFieldsAreIgnored", "k=你好=Hello=extra=more", "你好", "Hello", false},
    {"EmptyTextsAreTexts", "k==", "", "", false},
    {"OneCarriageReturnIsDropped", "k=你好=Hello\r", "你好", "Hello", false},
    {"OnlyOneCarriageReturnIsDropped", "k=你好=Hello\r\r", "你好", "Hello\r", false},
    {"CarriageReturnBeforeAFourthField", "k=你好=Hello=\r", "你好", "Hello", false},
    {"TwoFieldsAreSkipped", "k=你好", nullptr, nullptr, true},
    {"AKeyAloneIsSkipped", "k", nullptr, nullptr, true},
    {"AFinalNewlineIsQuiet", "k=你好=Hello\n", "你好", "Hello", false},
    {"AnEmptyTableIsQuiet", "", nullptr, nullptr, false},
};

class LangTableLineTest : public ::testing::TestWithParam<LineCase> {};

}  // namespace

TEST_P(LangTableLineTest, ReadsTheKeyAsTheCaseSays) {
    const LineCase& c = GetParam();
    engine::LogCapture log;
    const LangTable table = ParseLangTable(c.text);
    if (c.chinese) {
        // A missing key has to stop the test here, because at() below would throw.
        ASSERT_EQ(table.dic1.count("k"), 1u);
        EXPECT_EQ(table.dic1.at("k"), c.chinese);
        EXPECT_EQ(table.dic2.at("k"), c.english);
    } else {
        // A skipped line must leave no half entry behind, so both maps are checked.
        EXPECT_TRUE(table.dic1.empty());
        EXPECT_TRUE(table.dic2.empty());
    }
    // Called without a name, the parser labels its warnings My/lang and counts lines from 1.
    // Comparing with c.warns also fails a quiet case that warns.
    EXPECT_EQ(log.Contains("My/lang line 1", engine::LogLevel::Warning), c.warns);
}

// gtest makes these names part of the test names, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, LangTableLineTest, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// Windows line ends all through a file: no text keeps a carriage return, and a bad line in
// the middle is named by its number while the lines around it still count.
TEST(LangTableTest, ReadsEveryGoodLineOfAWindowsFileAndNamesTheBadOne) {
    engine::LogCapture log;
    const LangTable table =
        ParseLangTable("hello=你好=Hello\r\nbroken\r\nplay=玩=Play\r\nhello=再见=Bye", "test");
    // Four lines leave two entries: broken has a single field and the second hello is a repeat.
    EXPECT_EQ(table.dic1.size(), 2u);
    EXPECT_EQ(table.dic1.at("hello"), "你好");
    EXPECT_EQ(table.dic2.at("hello"), "Hello") << "the first of a repeated key stays";
    EXPECT_EQ(table.dic1.at("play"), "玩");
    EXPECT_EQ(table.dic2.at("play"), "Play");
    EXPECT_TRUE(log.Contains("test line 2: fewer than three fields", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("test line 4: repeats an earlier key", engine::LogLevel::Warning));
}
