/*
 * Writes small preset files, loads them into a holder with four strands and compares the strands
 * and the merged mesh with what the records allow. Torn, empty and missing files, lengths too
 * short to draw and coordinates that are not finite each have a suite of their own. The saver is
 * tested in the other direction: its file is read back record by record. Presets go through an
 * asset folder and saves through a separate data folder, and both belong to one test.
 */
#include "game/salon/save_hair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/asset_folder.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/user_folders.h"
#include "engine/render/mesh.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair_save_data.h"
#include "game/salon_fixture.h"
#include "game/tools/case_name.h"

using namespace salon;
using salon::testing::SalonTest;
namespace fs = std::filesystem;

namespace {

// The argument y ends up as the x of the three lower points, so its sign says to which side the
// strand leans. The points are deliberately not a quarter of the length apart: with y = 0.1 the
// first step is sqrt(0.01 + 0.04) = 0.224, while 0.8 / 4 = 0.2, which shows whether loading
// respaces them. The colours carry alpha 0 so that a forced 255 is visible.
HairSaveData Record(const std::string& name, float curl, float y) {
    HairSaveData d;
    d.name = name;
    d.curlFactor = curl;
    d.length = 0.8f;
    d.p = {glm::vec2{0, 0}, {y, 0.2f}, {y, 0.4f}, {y, 0.6f}};
    d.baseColor = {10, 20, 30, 0};
    d.tipColor = {40, 50, 60, 0};
    d.centerColor1 = {70, 80, 90, 0};
    d.centerColor2 = {100, 110, 120, 0};
    return d;
}

// Records follow each other with no header or count, so a reader learns their number only by
// reaching the end of the bytes.
std::vector<unsigned char> Encode(const std::vector<HairSaveData>& records) {
    BinaryWriter w;
    for (const auto& r : records) r.WriteToBinary(w);
    return w.bytes();
}

// A holder with four head strands "Hair0".."Hair3", a preset folder and a data folder of
// its own.
class PresetTest : public SalonTest {
  protected:
    void SetUp() override {
        SalonTest::SetUp();
        assets = std::make_unique<engine::test::AssetFolder>();
        // The data folder lies beside the asset root, not in it, so it needs its own removal
        // before and after the test.
        dataFolder = assets->root().string() + ".data";
        fs::remove_all(dataFolder);
        engine::UserFolders::UseSaveFolder(dataFolder);
        holder = MakeHolder(4);
        // Copied before a preset is loaded, as the reference for Untouched.
        for (Hair* hair : holder->hairs) installed.push_back(hair->p);
    }
    // The scene is torn down while the asset folder still exists; the folders go last.
    void TearDown() override {
        engine::UserFolders::UseSaveFolder({});
        SalonTest::TearDown();
        assets.reset();
        fs::remove_all(dataFolder);
    }
    void WritePreset(const std::string& name, const std::vector<unsigned char>& bytes) {
        // Built from iterators, because the bytes may contain zeros, at which a C string would
        // end.
        assets->Write("HairCuts/" + name + ".bytes", std::string(bytes.begin(), bytes.end()));
    }
    Hair* Strand(int i) { return holder->hairs[i]; }
    // The flag alone proves nothing, since the second strand a preset applies to is not flipped
    // either; the points must also be exactly the installed ones.
    bool Untouched(int i) {
        return Strand(i)->p == installed[i] && !Strand(i)->customLineRenderer->flipped;
    }

    std::unique_ptr<engine::test::AssetFolder> assets;
    fs::path dataFolder;
    CharacterHolder* holder = nullptr;
    std::vector<std::array<glm::vec2, 4>> installed;
};

}  // namespace

TEST_F(PresetTest, WholeRecordsApplyToTheirNamedStrandsWithAlternatingFlip) {
    // Out of model order, one name the model lacks, curl above the cap.
    WritePreset("mixed", Encode({Record("Hair2", 1.0f, 0.1f), Record("Nobody", 0.1f, 0.1f),
                                 Record("Hair0", 0.5f, -0.1f)}));
    SaveHair::LoadHaircutIntoCharacterHolder(holder, "mixed");

    Hair* first = Strand(2);
    EXPECT_FLOAT_EQ(first->curlFactor, 0.96f);
    EXPECT_TRUE(first->customLineRenderer->flipped);
    EXPECT_FLOAT_EQ(first->length, 0.8f);
    EXPECT_EQ(first->baseColor, (engine::Color32{10, 20, 30, 255}));
    // Every control segment is a quarter of the length, in the stored direction.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(glm::distance(first->p[i], first->p[i + 1]), 0.2f, 1e-5f) << i;
    EXPECT_GT(first->p[3].x, 0.0f);
    // 0.96 * 63 = 60.48, cut to 60; the uncapped curl of 1 would have given 63.
    EXPECT_EQ(first->customLineRenderer->index, static_cast<int>(0.96f * 63));

    Hair* second = Strand(0);
    // Flipping goes by the order of applied records, not by strand number: Hair2 is first and
    // flipped, Hair0 second and not. Counted as a record, "Nobody" would have made Hair0 third and
    // flipped.
    EXPECT_FALSE(second->customLineRenderer->flipped);  // the unknown name did not count
    EXPECT_FLOAT_EQ(second->curlFactor, 0.5f);
    EXPECT_LT(second->p[3].x, 0.0f);

    EXPECT_TRUE(Untouched(1));
    EXPECT_TRUE(Untouched(3));
    // Loading has to hand over all three arrays, or the mesh would go on drawing the old shape,
    // curl or colours.
    EXPECT_EQ(holder->mergedMesh->vertices(), *holder->vertices);
    EXPECT_EQ(holder->mergedMesh->uv(), *holder->uv);
    EXPECT_EQ(holder->mergedMesh->colors32(), *holder->colors);
}

// Cut points inside the second of two 58-byte records.
class TornPresetTest : public PresetTest, public ::testing::WithParamInterface<int> {};

TEST_P(TornPresetTest, AppliesOnlyTheWholeRecordsBeforeTheTear) {
    std::vector<unsigned char> bytes =
        Encode({Record("Hair0", 0.2f, 0.1f), Record("Hair1", 0.2f, 0.1f)});
    // Guards the cut points: if the record size changed, 58 + GetParam() would no longer fall
    // inside the second record.
    ASSERT_EQ(bytes.size(), 116u);
    WritePreset("torn", std::vector<unsigned char>(bytes.begin(), bytes.begin() + 58 + GetParam()));
    engine::LogCapture log;
    SaveHair::LoadHaircutIntoCharacterHolder(holder, "torn");
    EXPECT_TRUE(log.Contains("torn", engine::LogLevel::Error));
    EXPECT_FLOAT_EQ(Strand(0)->curlFactor, 0.2f);
    EXPECT_TRUE(Strand(0)->customLineRenderer->flipped);
    EXPECT_TRUE(Untouched(1));
    // The torn record holds 0.2, so 0 shows that not even its leading fields were applied.
    EXPECT_FLOAT_EQ(Strand(1)->curlFactor, 0.0f);
    EXPECT_EQ(holder->mergedMesh->vertices(), *holder->vertices);
}

// From a single byte of the second record (59 in all) to one byte short of a whole one (115 in
// all).
INSTANTIATE_TEST_SUITE_P(CutPoints, TornPresetTest, ::testing::Values(1, 6, 20, 57));

struct NoRecordsCase {
    const char* what;  // also the preset's name
    bool exists;
    // Whether an error naming the preset is expected: yes for a missing file, no for an existing
    // one without records.
    bool saysWhich;
};

class NoRecordsPresetTest : public PresetTest,
                            public ::testing::WithParamInterface<NoRecordsCase> {};

TEST_P(NoRecordsPresetTest, LeavesTheHairAsInstalledAndStillHandsTheArraysToTheMesh) {
    const NoRecordsCase& c = GetParam();
    if (c.exists) WritePreset(c.what, {});
    engine::LogCapture log;
    // Emptied first, so the comparison at the end can only hold if loading hands the vertices over
    // again.
    holder->mergedMesh->SetVertices({});
    SaveHair::LoadHaircutIntoCharacterHolder(holder, c.what);
    EXPECT_EQ(log.Contains(c.what, engine::LogLevel::Error), c.saysWhich);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Untouched(i)) << i;
    EXPECT_EQ(holder->mergedMesh->vertices(), *holder->vertices);
}

INSTANTIATE_TEST_SUITE_P(Presets, NoRecordsPresetTest,
                         ::testing::Values(NoRecordsCase{"no_such_cut", false, true},
                                           NoRecordsCase{"empty", true, false}),
                         salon::testing::CaseName());

struct ShortLengthCase {
    const char* what;
    // The length given to the encoder; the one below is what the strand must have after loading.
    float written;
    float applied;
};

class ShortPresetLengthTest : public PresetTest,
                              public ::testing::WithParamInterface<ShortLengthCase> {};

// A length byte of 0 once made the curve's first step 0.04 / 0 and the ribbon non-finite.
TEST_P(ShortPresetLengthTest, AppliesNoShorterThanTheShortestTrimAndDrawsFinitely) {
    const ShortLengthCase& c = GetParam();
    HairSaveData record = Record("Hair1", 0.3f, 0.1f);
    record.length = c.written;
    WritePreset("short", Encode({record}));
    SaveHair::LoadHaircutIntoCharacterHolder(holder, "short");

    // Needed besides the comparison below, because two equal infinities would pass that one.
    for (const glm::vec3& v : holder->mergedMesh->vertices())
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_EQ(holder->mergedMesh->vertices(), *holder->vertices);
    Hair* strand = Strand(1);
    EXPECT_FLOAT_EQ(strand->length, c.applied);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(glm::distance(strand->p[i], strand->p[i + 1]), 0.25f * c.applied, 1e-6f) << i;
}

// The length is stored as hundredths in one byte: 0.009 becomes 0, 2.56 becomes 256 and wraps to
// 0, 2.6 becomes 260 and wraps to 4, read as 0.04. These are raised to the shortest length, while
// 0.08 has to pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Lengths, ShortPresetLengthTest,
    ::testing::Values(ShortLengthCase{"zero", 0.0f, SaveHair::kShortestLength},
                      ShortLengthCase{"under a hundredth", 0.009f, SaveHair::kShortestLength},
                      ShortLengthCase{"2.56 wraps to 0", 2.56f, SaveHair::kShortestLength},
                      ShortLengthCase{"2.6 wraps to 0.04", 2.6f, SaveHair::kShortestLength},
                      // A shaved stub's length comes back as it was saved.
                      ShortLengthCase{"stub", 0.08f, 0.08f}),
    salon::testing::CaseName());

TEST_F(PresetTest, TheSaverWritesTheSalonHairInThePresetFormat) {
    Strand(1)->curlFactor = 0.5f;
    // Only the last strand is shaved, so a flag written for the wrong strand shows up in the loop.
    Strand(3)->isShaved = true;
    ASSERT_TRUE(SaveHair::SaveHaircut());
    const fs::path file = dataFolder / "hair.txt";
    EXPECT_EQ(SaveHair::SaveFilePath(), file);
    auto bytes = engine::ReadFileBytes(file);
    ASSERT_TRUE(bytes);
    BinaryReader reader(*bytes);
    for (int i = 0; i < 4; ++i) {
        auto record = HairSaveData::ReadFromBinary(reader);
        ASSERT_TRUE(record) << i;
        EXPECT_EQ(record->name, "Hair" + std::to_string(i));
        // Compared exactly: the control points must survive the round trip without rounding.
        EXPECT_EQ(record->p, Strand(i)->p);
        EXPECT_EQ(record->isShaved, i == 3);
    }
    // Four records and nothing after them.
    EXPECT_TRUE(reader.atEnd());
}

TEST_F(PresetTest, WithoutASalonHolderTheSaverKeepsTheOldFile) {
    ASSERT_TRUE(engine::WriteFileAtomically(SaveHair::SaveFilePath(), "old"));
    // The saver finds the holder through the object name "SetupScene", so renaming the object
    // hides it.
    holder->gameObject()->SetName("Elsewhere");
    engine::LogCapture log;
    EXPECT_FALSE(SaveHair::SaveHaircut());
    EXPECT_TRUE(log.Contains("SetupScene", engine::LogLevel::Error));
    // A refused save must leave the earlier file whole, neither emptied nor half written.
    EXPECT_EQ(engine::ReadFileText(dataFolder / "hair.txt"), "old");
}

struct OddPointCase {
    const char* what;
    float value;
};

class OddPresetPointTest : public PresetTest, public ::testing::WithParamInterface<OddPointCase> {};

// One bad value sits in a root's x and another in a tip's y, so both ends of the curve are
// covered.
TEST_P(OddPresetPointTest, IsClampedAndTheWholeHeadStaysFinite) {
    HairSaveData root = Record("Hair1", 0.3f, 0.1f);
    root.p[0].x = GetParam().value;
    HairSaveData tip = Record("Hair2", 0.3f, 0.1f);
    tip.p[3].y = GetParam().value;
    WritePreset("odd", Encode({root, tip}));
    SaveHair::LoadHaircutIntoCharacterHolder(holder, "odd");

    for (const glm::vec3& v : holder->mergedMesh->vertices())
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    for (int strand : {1, 2}) {
        // Twice the coordinate limit leaves room for the segments that follow a root already
        // clamped to the limit.
        for (const glm::vec2& point : Strand(strand)->p)
            EXPECT_LE(glm::length(point), 2.0f * HairSaveData::kMaxCoordinate) << strand;
        // The tolerance is wider than in the tests above, because floats far from the origin have
        // fewer digits left for a difference of 0.2.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(glm::distance(Strand(strand)->p[i], Strand(strand)->p[i + 1]), 0.2f, 1e-4f)
                << strand << " segment " << i;
    }
    // Hair0 has no record and shares the merged mesh with the bad strands, but must not change.
    EXPECT_TRUE(Untouched(0));
}

// The two large values are finite, so a test for NaN and infinity would let them through, yet
// their squares overflow a float as soon as a length is computed.
INSTANTIATE_TEST_SUITE_P(Values, OddPresetPointTest,
                         ::testing::Values(OddPointCase{"NaN", std::nanf("")},
                                           OddPointCase{"infinity", INFINITY},
                                           OddPointCase{"minus infinity", -INFINITY},
                                           OddPointCase{"huge", 1e30f},
                                           OddPointCase{"largest float", -3.4e38f}),
                         salon::testing::CaseName());
