// The translation table as shipped, and the keys the generated scenes bind to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "game/content/content_files.h"
#include "game/localization/lang_table.h"

namespace {

// Binary mode keeps carriage returns in the text, so the test for them below can see them on
// platforms that would otherwise translate line ends. A file that cannot be opened gives an empty
// string.
std::string ReadTable() {
    std::ifstream in(salon::testing::AssetPath("My/lang.txt"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every "LocalizationText" component below `node`, by the key it binds.
void CollectBoundKeys(const nlohmann::json& node, const std::string& file,
                      std::set<std::pair<std::string, std::string>>& keys) {
    // A component without a key is recorded under a single space, so it shows up as a missing key
    // instead of being passed over. The file is part of the pair so that a failure can name it.
    if (node.is_object() && node.value("type", "") == "LocalizationText")
        keys.insert({node["fields"].value("key", " "), file});
    if (node.is_structured())
        for (const nlohmann::json& child : node) CollectBoundKeys(child, file, keys);
}

}  // namespace

TEST(LangTableContentTest, EveryLineIsAKeyWithAChineseAndAnEnglishText) {
    const std::string text = ReadTable();
    ASSERT_FALSE(text.empty());
    std::istringstream lines(text);
    std::set<std::string> keys;
    std::string line;
    while (std::getline(lines, line)) {
        EXPECT_EQ(std::count(line.begin(), line.end(), '='), 2) << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        // For "k=x=y" the separators are at 1 and 3 and the size is 5, so key, first text and
        // second text each hold at least one character.
        const std::size_t first = line.find('='), second = line.find('=', first + 1);
        EXPECT_GT(first, 0u) << line;
        EXPECT_GT(second, first + 1) << "no Chinese text: " << line;
        EXPECT_LT(second + 1, line.size()) << "no English text: " << line;
        EXPECT_TRUE(keys.insert(line.substr(0, first)).second) << "repeated key: " << line;
    }
    engine::LogCapture log;
    // Comparing with the distinct keys counted here reveals a line that the parser drops or
    // merges.
    EXPECT_EQ(salon::ParseLangTable(text).dic1.size(), keys.size());
    EXPECT_FALSE(log.Contains("My/lang", engine::LogLevel::Warning));
}

TEST(LangTableContentTest, EveryKeyTheGeneratedScenesBindIsInTheTable) {
    const salon::LangTable table = salon::ParseLangTable(ReadTable());
    std::set<std::pair<std::string, std::string>> bound;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(salon::testing::AssetPath(""))) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // Parsing without exceptions turns malformed json into a discarded value, which is neither
        // object nor array, so nothing is collected from such a file.
        CollectBoundKeys(nlohmann::json::parse(in, nullptr, false), entry.path().string(), bound);
    }
    // Without this check the loop below would pass even if no binding had been found.
    EXPECT_FALSE(bound.empty()) << "the language button binds its label";
    for (const auto& [key, file] : bound) {
        EXPECT_TRUE(table.dic1.count(key) && table.dic2.count(key))
            << "\"" << key << "\" of " << file << " is not in My/lang";
    }
}
