#pragma once
// Every generated file goes through one AssetWriter: it makes the folders, writes under the
// assets root and remembers failures, so main can fail the build with the file's name
// instead of leaving half an assets folder behind unnoticed.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace assetgen {

class AssetWriter {
  public:
    explicit AssetWriter(std::filesystem::path root) : root_(std::move(root)) {}

    /// `relative` includes the ending ("Characters/Anton.json"). `indent` < 0 writes one line.
    bool Json(const std::string& relative, const nlohmann::json& doc, int indent = -1);
    bool Bytes(const std::string& relative, const std::vector<unsigned char>& bytes);
    /// Pixels bottom row first, the way textures address them (v upward).
    bool Png(const std::string& relative, int width, int height,
             const std::vector<engine::Color32>& pixels);

    const std::filesystem::path& root() const { return root_; }
    bool ok() const { return failures_ == 0; }
    int filesWritten() const { return written_; }

  private:
    bool Report(const std::string& relative, bool success, const std::string& error);
    std::filesystem::path Prepare(const std::string& relative);

    std::filesystem::path root_;
    int written_ = 0;
    int failures_ = 0;
};

/// A float rounded to `decimals` places, so generated files stay small and diff cleanly.
double Rounded(float value, int decimals = 4);

}  // namespace assetgen
