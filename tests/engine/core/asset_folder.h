#pragma once
// A throw-away assets root for one test: files written into it are what Resources finds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/resources.h"

namespace engine::test {

class AssetFolder {
  public:
    AssetFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::path(::testing::TempDir()) / "strand_assets" /
                (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        Resources::Reset();
        Resources::SetRoot(root_);
    }
    ~AssetFolder() {
        Resources::Reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    /// Writes `relative` (with its ending) and re-indexes the root.
    void Write(const std::string& relative, const std::string& content) {
        std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        Resources::SetRoot(root_);
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

}  // namespace engine::test
