#include "asset_writer.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/render/png_file.h"

namespace assetgen {

std::filesystem::path AssetWriter::Prepare(const std::string& relative) {
    std::filesystem::path file = root_ / relative;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return file;
}

bool AssetWriter::Report(const std::string& relative, bool success) {
    if (success) {
        ++written_;
    } else {
        ++failures_;
        std::fprintf(stderr, "assetgen: could not write %s\n", relative.c_str());
    }
    return success;
}

bool AssetWriter::Json(const std::string& relative, const nlohmann::json& doc, int indent) {
    std::string text = doc.dump(indent);
    text.push_back('\n');
    return Bytes(relative, std::vector<unsigned char>(text.begin(), text.end()));
}

bool AssetWriter::Bytes(const std::string& relative, const std::vector<unsigned char>& bytes) {
    std::ofstream out(Prepare(relative), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return Report(relative, static_cast<bool>(out));
}

bool AssetWriter::Png(const std::string& relative, int width, int height,
                      const std::vector<engine::Color32>& pixels) {
    return Report(relative, engine::png_file::Write(Prepare(relative), width, height, pixels));
}

double Rounded(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double r = std::round(static_cast<double>(value) * scale) / scale;
    return r == 0.0 ? 0.0 : r;  // no "-0" in the files
}

}  // namespace assetgen
