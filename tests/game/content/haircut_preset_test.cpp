/*
 * Reads each shipped haircut record by record and compares it with the strands of the customer it
 * was made for. The customer's json supplies the expected strand names, and the binary file
 * supplies the styled ones. Each record is checked for its shape as it is read, and the two sets
 * of names must match at the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "content_files.h"
#include "game/hair/binary_stream.h"
#include "game/hair/hair_save_data.h"

namespace salon::testing {
namespace {

struct PresetCase {
    const char* haircut;
    const char* customer;
};

class HaircutPresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(HaircutPresetTest, ReadsBackIntoCompleteRecordsOfTheCustomersStrands) {
    const std::vector<unsigned char> bytes =
        ReadAssetBytes(std::string("HairCuts/") + GetParam().haircut + ".bytes");
    ASSERT_FALSE(bytes.empty());
    std::set<std::string> strandNames;
    ForEachNode(ReadAssetJson(std::string("Characters/") + GetParam().customer + ".json")["root"],
                [&](const PlacedNode& n) {
                    if (FindComponent(*n.node, "HairInfo"))
                        strandNames.insert(n.node->value("name", ""));
                });

    BinaryReader reader(bytes);
    std::set<std::string> styled;
    // The file has to end exactly on a record boundary. A record cut short yields no value, and
    // the fatal assertion then leaves the loop.
    while (!reader.atEnd()) {
        std::optional<HairSaveData> record = HairSaveData::ReadFromBinary(reader);
        ASSERT_TRUE(record) << "data end inside a record after " << styled.size() << " records";
        EXPECT_TRUE(strandNames.count(record->name)) << record->name;
        EXPECT_TRUE(styled.insert(record->name).second) << "styled twice: " << record->name;
        EXPECT_GT(record->length, 0.05f);
        EXPECT_LE(record->length, 1.3f);
        // Control points start at the strand's own origin. With a length of 0.8, each of the three
        // segments checked below must measure 0.2, give or take 0.02.
        EXPECT_EQ(record->p[0], glm::vec2(0.0f));
        // The game's length rules leave each control segment a quarter of the length long.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(glm::length(record->p[i + 1] - record->p[i]), 0.25f * record->length, 0.02f)
                << record->name;
        EXPECT_LE(record->curlFactor, 1.0f);
        EXPECT_LE(record->frizzFactor, 1.0f);
        EXPECT_FALSE(record->isShaved);
    }
    // The lookup inside the loop catches records for unknown strands; this comparison also catches
    // strands that no record styles.
    EXPECT_EQ(styled, strandNames);
}

INSTANTIATE_TEST_SUITE_P(Haircuts, HaircutPresetTest,
                         ::testing::Values(PresetCase{"anton1", "Anton"},
                                           PresetCase{"bruno1", "Bruno"}, PresetCase{"mia1", "Mia"},
                                           PresetCase{"zuri1", "Zuri"}, PresetCase{"rosa1", "Rosa"},
                                           PresetCase{"kenji1", "Kenji"},
                                           PresetCase{"otto1", "Otto"}, PresetCase{"leo1", "Leo"}),
                         [](const auto& info) { return std::string(info.param.haircut); });

}  // namespace
}  // namespace salon::testing
