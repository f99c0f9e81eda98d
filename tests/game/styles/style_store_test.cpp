/*
 * Takes a style through saving, loading and resetting, where it lives as two files per customer in
 * one folder: a binary haircut and a JSON sidecar. OneStrand and Sidecar build a small matching
 * pair; the damaged cases save that pair, spoil one file and expect Load to return nothing and log
 * a warning. The last test leaves the disk out and hands Parse its text directly. The tests share
 * the store's folder, and the one for refused names needs to start before any folder exists.
 */
#include "game/styles/style_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "game/hair/binary_stream.h"
#include "game/hair/hair_save_data.h"
#include "game/tools/case_name.h"

using namespace salon;
namespace fs = std::filesystem;

namespace {

// Writes a single strand record with nothing around it. The same name gives the same bytes on each
// call, so a second call can serve as the expected value after a load.
std::vector<unsigned char> OneStrand(const std::string& name) {
    HairSaveData d;
    d.name = name;
    d.length = 0.8f;
    d.p = {glm::vec2{0, 0}, {0, 0.2f}, {0, 0.4f}, {0, 0.6f}};
    BinaryWriter w;
    d.WriteToBinary(w);
    return w.bytes();
}

// The customer has to be the name the style is saved under, since Load refuses a sidecar that
// names someone else. "Hair_0" matches the strand that the tests put in the haircut.
StyleSidecar Sidecar(const std::string& customer) {
    StyleSidecar s;
    s.customer = customer;
    s.strands.push_back({.name = "Hair_0", .wetFactor = 0.3f, .flipped = true});
    SavedDecoration d;
    d.accessory = "Bow";
    d.parent = "Hair_0";
    d.onStrand = true;
    d.pointIndex = 7;
    d.localRotation = glm::angleAxis(0.5f, glm::vec3(0, 0, 1));
    s.decorations.push_back(d);
    return s;
}

void Overwrite(const fs::path& file, const std::string& content) {
    // The temporary stream closes at the end of this statement, so the content is in the file
    // before Load opens it. With empty content, truncation leaves a file of zero bytes.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

}  // namespace

TEST(StyleStore, KeepsAStyleUntilItIsReset) {
    ASSERT_TRUE(StyleStore::Save("Mia", OneStrand("Hair_0"), Sidecar("Mia")));
    ASSERT_TRUE(StyleStore::Save("Leo", OneStrand("Hair_0"), Sidecar("Leo")));
    // Lookup ignores case: the style saved as "Mia" is found as "mia" here and as "MIA" below.
    EXPECT_TRUE(StyleStore::HasSavedStyle("mia"));
    EXPECT_FALSE(StyleStore::HasSavedStyle("Anton"));

    std::optional<SavedStyle> style = StyleStore::Load("MIA");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->haircut, OneStrand("Hair_0"));
    // Save was given no separate list of names, so Load has to work this one out from what was
    // stored.
    EXPECT_EQ(style->strandNames, std::vector<std::string>{"Hair_0"});
    ASSERT_EQ(style->sidecar.strands.size(), 1u);
    EXPECT_FLOAT_EQ(style->sidecar.strands[0].wetFactor, 0.3f);
    EXPECT_TRUE(style->sidecar.strands[0].flipped);
    ASSERT_EQ(style->sidecar.decorations.size(), 1u);
    const SavedDecoration& bow = style->sidecar.decorations[0];
    EXPECT_EQ(bow.accessory, "Bow");
    EXPECT_EQ(bow.pointIndex, 7);
    EXPECT_NEAR(glm::angle(bow.localRotation), 0.5f, 1e-5f);

    StyleStore::Reset("Mia");
    EXPECT_FALSE(StyleStore::HasSavedStyle("Mia"));
    EXPECT_FALSE(StyleStore::Load("Mia"));
    EXPECT_TRUE(StyleStore::HasSavedStyle("Leo"));
    StyleStore::ResetAll();
    EXPECT_FALSE(StyleStore::HasSavedStyle("Leo"));
    // Also shows that ResetAll leaves the folder itself in place, as is_empty throws for a path
    // that does not exist.
    EXPECT_TRUE(fs::is_empty(StyleStore::Folder()));
}

TEST(StyleStore, NamesThatAreNoCustomerTouchNoFile) {
    // "Nobody" would make a valid file name, so refusing it takes more than a check for path
    // characters.
    for (const char* name : {"", "Nobody", "../Mia", "Mia/../../x"}) {
        EXPECT_FALSE(StyleStore::Save(name, OneStrand("Hair_0"), Sidecar(name))) << name;
        EXPECT_FALSE(StyleStore::HasSavedStyle(name)) << name;
        StyleStore::Reset(name);
    }
    // Not even an empty folder may appear, so Save has to refuse a name before it creates
    // anything.
    EXPECT_FALSE(fs::exists(StyleStore::Folder()));
}

// One way to spoil a saved pair. As an empty string means "keep the saved file", a haircut of zero
// bytes is asked for with the text "(empty)".
struct DamagedCase {
    const char* what;
    std::string haircut;  // empty: the saved one
    std::string sidecar;  // empty: the saved one
    bool removeSidecar = false;
};

class DamagedStyle : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedStyle, IsReportedAndNotUsed) {
    const DamagedCase& c = GetParam();
    // Starts from an intact pair, so a failed load can only come from the change made below.
    ASSERT_TRUE(StyleStore::Save("Mia", OneStrand("Hair_0"), Sidecar("Mia")));
    const fs::path haircut = StyleStore::Folder() / "Mia.haircut";
    const fs::path sidecar = StyleStore::Folder() / "Mia.json";
    if (!c.haircut.empty()) Overwrite(haircut, c.haircut == "(empty)" ? "" : c.haircut);
    if (!c.sidecar.empty()) Overwrite(sidecar, c.sidecar);
    if (c.removeSidecar) fs::remove(sidecar);

    engine::LogCapture log;
    EXPECT_FALSE(StyleStore::Load("Mia"));
    EXPECT_TRUE(log.Contains("saved style of Mia", engine::LogLevel::Warning));
    EXPECT_TRUE(fs::exists(haircut)) << "a damaged style is left for a grown-up to look at";
}

// One byte short, so the only record breaks off before its end.
std::string TornHaircut() {
    std::vector<unsigned char> bytes = OneStrand("Hair_0");
    bytes.pop_back();
    return std::string(bytes.begin(), bytes.end());
}

// The last two sidecars are well-formed JSON with the right format, each carrying one wrong value:
// version 2 instead of 1, or "Leo" in the file kept for Mia.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStyle,
    ::testing::Values(
        DamagedCase{"torn haircut", TornHaircut(), ""}, DamagedCase{"empty haircut", "(empty)", ""},
        DamagedCase{"no sidecar", "", "", true},
        DamagedCase{"sidecar not JSON", "", "{\"format\": \"strand-salon st"},
        DamagedCase{"sidecar of another game", "", "{\"format\": \"photos\", \"version\": 1}"},
        DamagedCase{"sidecar of a later version", "",
                    R"({"format": "strand-salon style", "version": 2, "customer": "Mia"})"},
        DamagedCase{"sidecar of another customer", "",
                    R"({"format": "strand-salon style", "version": 1, "customer": "Leo"})"}),
    salon::testing::CaseName());

TEST(StyleSidecar, KeepsWhatItReadsInRange) {
    // Two rules are tested together: an entry without a usable name is dropped, while a usable
    // entry keeps its place and has its bad numbers pulled into range.
    const std::optional<StyleSidecar> s = StyleSidecar::Parse(R"({
        "format": "strand-salon style", "version": 1, "customer": "Mia",
        "strands": [
            {"name": "a", "wet": 7, "shave": -1, "width": 1e300, "flipped": 1},
            {"name": 5}, "b", {"wet": 0.1},
            {"name": "c", "wet": 0.2, "invisible": true}
        ],
        "decorations": [
            {"accessory": "../../etc/passwd", "parent": "a"},
            {"accessory": "Bow", "parent": ""},
            {"accessory": "Bow", "parent": "a", "onStrand": true, "point": 400,
             "scale": -3, "z": -1e9, "position": [1e9, "x", null], "rotation": [0, 0, 0, 0],
             "offset": [1, 2], "angle": 99999}
        ]})");
    ASSERT_TRUE(s);
    // Of five entries only "a" and "c" remain; a numeric name, a bare string and a missing name
    // each cost the entry.
    ASSERT_EQ(s->strands.size(), 2u);
    EXPECT_EQ(s->strands[0].name, "a");
    // Clamped to the nearest limit: 7 becomes 0.4, -1 becomes 0, and 1e300, too large for a float,
    // becomes 4.
    EXPECT_FLOAT_EQ(s->strands[0].wetFactor, 0.4f);
    EXPECT_FLOAT_EQ(s->strands[0].shaveFactor, 0.0f);
    EXPECT_FLOAT_EQ(s->strands[0].widthScale, 4.0f);
    EXPECT_FALSE(s->strands[0].flipped) << "only true is true";
    EXPECT_TRUE(s->strands[1].invisible);

    // The accessory written as a path and the empty parent are dropped, which leaves the third
    // entry.
    ASSERT_EQ(s->decorations.size(), 1u);
    const SavedDecoration& d = s->decorations[0];
    EXPECT_EQ(d.pointIndex, 17);
    EXPECT_FLOAT_EQ(d.scale, 0.05f);
    EXPECT_FLOAT_EQ(d.zOffset, -StyleSidecar::kMaxOffset);
    // Each component is judged alone: 1e9 is clamped, while "x" and null become 0.
    EXPECT_EQ(d.localPosition, glm::vec3(StyleSidecar::kMaxOffset, 0.0f, 0.0f));
    // Four zeros describe no rotation and cannot be normalised, so the identity takes their place.
    EXPECT_EQ(d.localRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Two numbers do not make a vector, so the whole offset falls back to zero, 1 and 2 included.
    EXPECT_EQ(d.positionOffset, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(d.initialAngle, 720.0f);
}
