#pragma once
// A throw-away assets root for one test: files written into it are what Resources finds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/resources.h"
#include "support/temp_folder.h"

namespace engine::test {

class AssetFolder {
  public:
    AssetFolder() : folder_("assets"), root_(folder_.path()) {
        Resources::Reset();
        Resources::SetRoot(root_);
    }
    ~AssetFolder() { Resources::Reset(); }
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
    TempFolder folder_;
    std::filesystem::path root_;
};

}  // namespace engine::test
