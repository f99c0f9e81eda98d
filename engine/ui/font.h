#pragma once
// A TrueType / OpenType font whose glyphs are rasterised on first use, at the pixel size
// asked for, into one atlas texture shared by every size (white, coverage in alpha). The
// atlas starts at 512 x 512 and doubles when full, up to 4096 x 4096; a glyph that still
// does not fit is drawn as nothing.
//
// Font::System() is the sans-serif font fontconfig picks for Simplified Chinese, so one font
// draws both the Chinese and the English texts. Font files can also be loaded as resources
// (.ttf, .otf, .ttc).
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/rect.h"

namespace engine {

class Texture;
class Texture2D;

class Font {
  public:
    struct Glyph {
        /// Box of the glyph's pixels relative to the pen on the baseline (y up); empty for
        /// blanks.
        glm::vec2 offset{0.0f};
        glm::vec2 size{0.0f};
        float advance = 0.0f;
        /// Lower left corner in the atlas, pixels; -1 when the glyph has no pixels there.
        glm::ivec2 atlasPosition{-1};
    };
    struct Metrics {
        float ascent = 0.0f;   // above the baseline, pixels
        float descent = 0.0f;  // below it, negative
        float lineGap = 0.0f;
    };

    /// Null with a warning when the file is missing or not a font. `faceIndex` picks a face
    /// of a collection.
    static std::shared_ptr<Font> LoadFile(const std::filesystem::path& file, int faceIndex = 0);
    /// The system font for Chinese and English, found once per process; null with a warning
    /// when fontconfig finds none.
    static std::shared_ptr<Font> System();
    /// The file System() reads and its face index there; empty when fontconfig finds none.
    static std::filesystem::path SystemFile(int& faceIndex);
    /// Registers the font file loader with Resources.
    static void RegisterLoader();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The glyph of a code point at a pixel size (1..512), rasterised on first use.
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    Metrics GetMetrics(int pixelSize) const;
    /// Texture coordinates of a glyph's pixels in the atlas as it is now.
    Rect UvRect(const Glyph& glyph) const;
    /// Sampled by every quad of this font's texts.
    const std::shared_ptr<Texture>& atlas() const { return atlasTexture_; }
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

  private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);

    Glyph Rasterize(char32_t codepoint, int pixelSize);
    /// Finds room for a w x h box (growing the atlas); false when there is none.
    bool Reserve(int w, int h, glm::ivec2& position);
    void Grow();

    std::unique_ptr<Face> face_;
    std::shared_ptr<Texture2D> atlasPixels_;
    std::shared_ptr<Texture> atlasTexture_;  // the same texture, as the quads take it
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<unsigned char> scratch_;
    glm::ivec2 shelf_{0};  // where the next glyph goes on the current shelf
    int shelfHeight_ = 0;
    bool full_ = false;
};

}  // namespace engine
