/*
 * Puts generated files on disk under one root and counts how it went. Json turns its document into
 * text and hands it to Bytes; Bytes and Png let Prepare make the folders, write the file, and pass
 * the outcome to Report, whose failure count decides ok().
 */
#include "asset_writer.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/file_io.h"
#include "engine/render/png_file.h"

namespace assetgen {

std::filesystem::path AssetWriter::Prepare(const std::string& relative) {
    std::filesystem::path file = root_ / relative;
    std::error_code ec;
    // The error code keeps this from throwing; a folder that could not be made shows up as a
    // failed write, which Report counts.
    std::filesystem::create_directories(file.parent_path(), ec);
    return file;
}

bool AssetWriter::Report(const std::string& relative, bool success, const std::string& error) {
    if (success) {
        ++written_;
    } else {
        ++failures_;
        std::fprintf(stderr, "assetgen: could not write %s: %s\n", relative.c_str(), error.c_str());
    }
    return success;
}

bool AssetWriter::Json(const std::string& relative, const nlohmann::json& doc, int indent) {
    std::string text = doc.dump(indent);
    text.push_back('\n');
    return Bytes(relative, std::vector<unsigned char>(text.begin(), text.end()));
}

bool AssetWriter::Bytes(const std::string& relative, const std::vector<unsigned char>& bytes) {
    // An interrupted build leaves the old file or the new one, never a torn one that the
    // stamp would then call done.
    std::string error;
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Report takes `error` by reference and reads it after the write has run, so the order in
    // which the arguments are evaluated does not matter.
    return Report(relative, engine::WriteFileAtomically(Prepare(relative), content, &error), error);
}

bool AssetWriter::Png(const std::string& relative, int width, int height,
                      const std::vector<engine::Color32>& pixels) {
    std::string error;
    return Report(relative,
                  engine::png_file::Write(Prepare(relative), width, height, pixels, &error), error);
}

double Rounded(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Works in double because 0.1f widened is 0.10000000149; rounded to 4 places it becomes 0.1,
    // which prints short.
    double r = std::round(static_cast<double>(value) * scale) / scale;
    return r == 0.0 ? 0.0 : r;  // no "-0" in the files
}

}  // namespace assetgen
