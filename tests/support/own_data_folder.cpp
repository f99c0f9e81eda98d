// Every test gets a data folder of its own. ctest points XDG_DATA_HOME at one folder for the
// whole run, so two cases saving settings or a haircut side by side would overwrite each
// other's files. Photos the game takes go to a pictures folder in it, never the user's.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "engine/core/data_folder.h"
#include "engine/core/settings.h"
#include "support/temp_folder.h"

namespace {

class OwnDataFolder : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        folder_ = std::make_unique<engine::test::TempFolder>("data");
        engine::DataFolder::SetOverride(folder_->path());
        setenv("XDG_PICTURES_DIR", (folder_->path() / "Pictures").c_str(), 1);
        engine::Settings::Reset();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::Settings::Reset();
        engine::DataFolder::SetOverride({});
        unsetenv("XDG_PICTURES_DIR");
        folder_.reset();
    }

    std::unique_ptr<engine::test::TempFolder> folder_;
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new OwnDataFolder);
    return true;
}();

}  // namespace
