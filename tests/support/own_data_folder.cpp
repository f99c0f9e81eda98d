// Every test gets a save folder of its own for everything the game writes for the user. ctest
// points the XDG folders at one place for the whole run, so two cases saving settings, a style
// or a photo side by side would overwrite each other's files.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/settings.h"
#include "engine/core/user_folders.h"
#include "support/temp_folder.h"

namespace {

class OwnDataFolder : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        folder_ = std::make_unique<engine::test::TempFolder>("data");
        engine::UserFolders::UseSaveFolder(folder_->path());
        engine::Settings::Reset();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::Settings::Reset();
        engine::UserFolders::UseSaveFolder({});
        folder_.reset();
    }

    std::unique_ptr<engine::test::TempFolder> folder_;
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new OwnDataFolder);
    return true;
}();

}  // namespace
