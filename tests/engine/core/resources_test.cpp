// Resources: paths without ending in any letter case, shared cached assets, and a missing or
// unreadable file as null plus a warning.
#include <gtest/gtest.h>

#include "asset_folder.h"
#include "engine/core/json_asset.h"
#include "engine/core/log.h"

using namespace engine;
using namespace engine::test;

namespace {

// Writes files into an AssetFolder, asks Resources for them by path, and checks the returned
// pointer, the cache and the logged messages. Counted gets its loaders from the tests themselves:
// one that throws, and one that counts its calls. A LogCapture is set up before the calls whose
// messages are checked.
struct Counted {
    int value;
};

class ResourcesTest : public ::testing::Test {
  protected:
    AssetFolder assets;
};

TEST_F(ResourcesTest, APathFindsItsFileInAnyLetterCaseAndSharesOneAsset) {
    assets.Write("Characters/Anton.txt", "hello");
    auto a = Resources::Load<TextAsset>("Characters/Anton");
    auto b = Resources::Load<TextAsset>("characters/anton");
    auto c = Resources::Load<TextAsset>("/CHARACTERS\\Anton/");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, "hello");
    // Compares the pointers, not the text: two separate loads of equal content would fail here.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
}

TEST_F(ResourcesTest, EachTypeTakesTheFileWhoseEndingItReads) {
    assets.Write("Hair/Atlas.json", R"({"cells": 4})");
    // Shares its path with the JSON file once the ending is gone, so only the requested type can
    // decide between them.
    assets.Write("Hair/Atlas.png", "not really a png");
    auto json = Resources::Load<JsonAsset>("Hair/Atlas");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->json["cells"], 4);
    EXPECT_EQ(Resources::Resolve<JsonAsset>("hair/atlas").extension(), ".json");
    EXPECT_NE(Resources::Load<BytesAsset>("Hair/Atlas"), nullptr) << "any file reads as bytes";
}

TEST_F(ResourcesTest, AMissingResourceIsNullWithAWarning) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("Sounds/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("resource not found: Sounds/Nothing", LogLevel::Warning));
    assets.Write("Sounds/Beep.wav", "RIFF");
    EXPECT_EQ(Resources::Load<JsonAsset>("Sounds/Beep"), nullptr) << "no JSON loader for .wav";
}

TEST_F(ResourcesTest, AQuietLookupOfAMissingResourceSaysNothingButStillFindsWhatExists) {
    assets.Write("Sounds/Snip.txt", "snip");
    assets.Write("Data/Bad.json", "{not json");
    LogCapture log;
    EXPECT_EQ(Resources::LoadIfExists<TextAsset>("Sounds/Nothing"), nullptr);
    // Checked before the broken file is asked for, since that lookup does log a warning.
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(Resources::LoadIfExists<TextAsset>("sounds/snip"),
              Resources::Load<TextAsset>("Sounds/Snip"));
    EXPECT_EQ(Resources::LoadIfExists<JsonAsset>("Data/Bad"), nullptr);
    EXPECT_TRUE(log.Contains("resource could not be loaded: Data/Bad", LogLevel::Warning))
        << "a broken file is a fault, quiet or not";
}

TEST_F(ResourcesTest, AFileTheLoaderRejectsOrThrowsOnIsNullWithAMessage) {
    assets.Write("Data/Bad.json", "{not json");
    assets.Write("Data/Boom.num", "1");
    // The lambda spells out its return type because a body that only throws would be deduced as
    // void.
    Resources::RegisterLoader<Counted>(
        {"num"}, [](const std::filesystem::path&) -> std::shared_ptr<Counted> {
            throw std::runtime_error("boom");
        });
    LogCapture log;
    EXPECT_EQ(Resources::Load<JsonAsset>("Data/Bad"), nullptr);
    EXPECT_TRUE(log.Contains("resource could not be loaded: Data/Bad", LogLevel::Warning));
    EXPECT_EQ(Resources::Load<Counted>("Data/Boom"), nullptr);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

TEST_F(ResourcesTest, UnloadUnusedFreesOnlyWhatNothingHolds) {
    assets.Write("A.num", "1");
    assets.Write("B.num", "2");
    int loads = 0;
    Resources::RegisterLoader<Counted>({".num"}, [&](const std::filesystem::path&) {
        ++loads;
        return std::make_shared<Counted>(Counted{loads});
    });
    std::shared_ptr<Counted> held = Resources::Load<Counted>("A");
    // The returned shared pointer dies at the end of this statement, which leaves the cache as B's
    // only owner.
    std::weak_ptr<Counted> dropped = Resources::Load<Counted>("B");
    EXPECT_FALSE(dropped.expired()) << "the cache holds it";
    Resources::UnloadUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Resources::Load<Counted>("A"), held);
    Resources::Load<Counted>("B");
    // A is read once and B twice, 1 + 2 = 3; a second read of A would make it 4.
    EXPECT_EQ(loads, 3) << "only the freed one is read again";
}

TEST_F(ResourcesTest, ListGivesEveryPathUnderAFolder) {
    assets.Write("Sounds/Snip.wav", "");
    assets.Write("Sounds/Tools/Comb.ogg", "");
    assets.Write("Other/Snip.wav", "");
    // Paths come back in lower case, without endings and counted from the root. Subfolders are
    // included, and Other/Snip stays out although its file name matches.
    EXPECT_EQ(Resources::List("sounds"),
              (std::vector<std::string>{"sounds/snip", "sounds/tools/comb"}));
}

TEST_F(ResourcesTest, LinkedFoldersAreIndexedButLinksBackUpAreNotFollowed) {
    assets.Write("Sounds/Snip.wav", "");
    assets.Write("Shared/Comb.wav", "");
    // A relative link target is read from the folder that holds the link, so "../Shared" in Sounds
    // means the Shared folder beside it.
    std::filesystem::create_directory_symlink("../Shared", assets.root() / "Sounds/Shared");
    // From inside Sounds, ".." is the root and "." in the next link is Sounds itself; following
    // either would walk the same folders without end.
    std::filesystem::create_directory_symlink("..", assets.root() / "Sounds/Up");
    std::filesystem::create_directory_symlink(".", assets.root() / "Sounds/Here");
    LogCapture log;
    // The links were made directly on disk, not through AssetFolder. Setting the root after them,
    // with the capture already in place, brings them into the listing and their warnings into the
    // log.
    Resources::SetRoot(assets.root());
    EXPECT_EQ(Resources::List("sounds"),
              (std::vector<std::string>{"sounds/shared/comb", "sounds/snip"}));
    EXPECT_TRUE(log.Contains("Sounds/Up links back to a folder above it", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Sounds/Here links back", LogLevel::Warning));
}

}  // namespace
