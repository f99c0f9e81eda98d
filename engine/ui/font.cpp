/*
 * Loads fonts through stb_truetype and packs their glyphs into one square atlas texture. GetGlyph
 * answers from a cache; on a miss Rasterize measures the glyph, Reserve finds it a place on the
 * current shelf, enlarging the atlas through Grow when needed, and the coverage is written into
 * the atlas's alpha. Growing keeps pixel positions but changes every texture coordinate, so UvRect
 * results hold only until the next glyph is added. The system font comes from a fontconfig search
 * and then goes through the same LoadFile as other font files.
 */
#include "engine/ui/font.h"

#include <fontconfig/fontconfig.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {

constexpr int kFirstAtlasSize = 512;
constexpr int kLargestAtlasSize = 4096;
constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding into the neighbours
// White even where transparent, so bilinear sampling at a glyph's edge fades the alpha without
// darkening the colour.
constexpr Color32 kBlank{255, 255, 255, 0};

// The size fills the low 16 bits and the code point those above; GetGlyph's limit of 512 keeps the
// two apart. Code point 65 at 32 pixels gives 65 * 65536 + 32 = 4259872.
std::uint64_t GlyphKey(char32_t codepoint, int pixelSize) {
    return (static_cast<std::uint64_t>(codepoint) << 16) | static_cast<std::uint64_t>(pixelSize);
}

struct SystemFontFile {
    std::string path;
    int index = 0;
    bool hasChinese = false;
};

// Every failure leaves the path empty, which System() tests for. Fontconfig returns the nearest
// font even if it lacks the language asked for, so coverage is checked separately with one common
// character.
SystemFontFile FindSystemFontFile() {
    SystemFontFile found;
    if (!FcInit()) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    if (!pattern) return found;
    // Fontconfig needs both substitutions applied to the pattern before it is matched.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return found;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        // The string belongs to the match, so it is copied before the match is destroyed.
        found.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
        FcCharSet* chars = nullptr;
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && chars)
            found.hasChinese = FcCharSetHasChar(chars, 0x4E2D);  // 中
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace

struct Font::Face {
    std::vector<unsigned char> bytes;  // stb_truetype reads from here for the font's life
    stbtt_fontinfo info{};
};

// Both members point at one texture object. Grow resizes that object in place, so pointers handed
// out by atlas() stay good.
Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {
    atlasPixels_ = std::make_shared<Texture2D>(kFirstAtlasSize, kFirstAtlasSize);
    atlasPixels_->name = "FontAtlas";
    atlasPixels_->SetPixels32(std::vector<Color32>(kFirstAtlasSize * kFirstAtlasSize, kBlank));
    atlasPixels_->Apply();
    atlasTexture_ = atlasPixels_;
}

Font::~Font() = default;

std::shared_ptr<Font> Font::LoadFile(const std::filesystem::path& file, int faceIndex) {
    auto face = std::make_unique<Face>();
    std::optional<std::vector<unsigned char>> bytes = ReadFileBytes(file);
    if (!bytes || bytes->empty()) {
        Log::Warning("Font: cannot read " + file.string());
        return nullptr;
    }
    // The bytes must reach their final owner before stbtt_InitFont, which keeps a pointer to them.
    face->bytes = std::move(*bytes);
    // A negative offset means the file has no face of that index.
    const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), faceIndex);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
        Log::Warning("Font: not a usable font: " + file.string());
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<Font>(new Font(std::move(face)));
}

std::filesystem::path Font::SystemFile(int& faceIndex) {
    static const SystemFontFile file = FindSystemFontFile();
    faceIndex = file.index;
    return file.path;
}

std::shared_ptr<Font> Font::System() {
    // The static also keeps a null result, so a failed search is neither repeated nor logged
    // again.
    static const std::shared_ptr<Font> font = [] {
        SystemFontFile file = FindSystemFontFile();
        if (file.path.empty()) {
            Log::Warning("Font: fontconfig found no system font; texts are not drawn");
            return std::shared_ptr<Font>();
        }
        if (!file.hasChinese)
            Log::Warning("Font: the system font " + file.path + " has no Chinese glyphs");
        return LoadFile(file.path, file.index);
    }();
    return font;
}

void Font::RegisterLoader() {
    Resources::RegisterLoader<Font>(
        {".ttf", ".otf", ".ttc"}, [](const std::filesystem::path& file) { return LoadFile(file); });
}

Font::Metrics Font::GetMetrics(int pixelSize) const {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
    // The scale makes ascent minus descent equal pixelSize: with 800 and -200 font units at 20
    // pixels it is 0.02, giving 16 and -4.
    float scale = stbtt_ScaleForPixelHeight(&face_->info, static_cast<float>(pixelSize));
    return {ascent * scale, descent * scale, lineGap * scale};
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Glyphs that got no pixels are cached too. The returned reference survives later insertions,
    // because unordered_map does not move its elements when it rehashes.
    auto [it, added] = glyphs_.try_emplace(GlyphKey(codepoint, pixelSize));
    if (added) it->second = Rasterize(codepoint, pixelSize);
    return it->second;
}

Font::Glyph Font::Rasterize(char32_t codepoint, int pixelSize) {
    const stbtt_fontinfo& info = face_->info;
    Glyph g;
    // A code point the font lacks yields index 0, the font's missing-glyph shape, which is then
    // drawn like any other.
    int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    g.advance = std::round(advance * scale);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // With y0 = -12 and y1 = 3 the box is 15 pixels high and reaches 3 below the baseline, so
    // offset.y becomes -3.
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // Blanks such as the space stop here, with an advance but no atlas space.
    if (w <= 0 || h <= 0) return g;
    // stb's boxes grow downward from the baseline; ours grow upward.
    g.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
    g.size = {static_cast<float>(w), static_cast<float>(h)};
    if (!Reserve(w, h, g.atlasPosition)) {
        g.atlasPosition = glm::ivec2(-1);
        return g;
    }
    scratch_.assign(static_cast<std::size_t>(w) * h, 0);
    stbtt_MakeGlyphBitmap(&info, scratch_.data(), w, h, w, scale, scale, index);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            Color32 c = kBlank;
            c.a = scratch_[static_cast<std::size_t>(row) * w + col];
            // The bitmap's first row is the top one while atlas y runs upward: with h = 3, row 0
            // lands at y + 2.
            atlasPixels_->SetPixel(g.atlasPosition.x + col, g.atlasPosition.y + (h - 1 - row), c);
        }
    atlasPixels_->Apply();
    return g;
}

bool Font::Reserve(int w, int h, glm::ivec2& position) {
    // Once set, this flag stays: every uncached glyph with pixels is refused from then on, even
    // one small enough to fit, and the warning is logged once.
    if (full_) return false;
    for (;;) {
        const int size = atlasPixels_->width();
        if (w + kPadding > size) {
            if (size >= kLargestAtlasSize) break;
            Grow();
            continue;
        }
        // At size 512 with shelf_.x = 500, a glyph 20 wide needs 521, so a new shelf starts above
        // the tallest glyph of this one.
        if (shelf_.x + w + kPadding > size) {  // next shelf
            shelf_ = {0, shelf_.y + shelfHeight_ + kPadding};
            shelfHeight_ = 0;
        }
        if (shelf_.y + h + kPadding <= atlasPixels_->height()) {
            position = shelf_;
            shelf_.x += w + kPadding;
            shelfHeight_ = std::max(shelfHeight_, h);
            return true;
        }
        if (size >= kLargestAtlasSize) break;
        // The shelf position is kept, so the next pass tries the same spot in the larger atlas.
        Grow();
    }
    full_ = true;
    Log::Warning("Font: the glyph atlas is full; further glyphs are not drawn");
    return false;
}

void Font::Grow() {
    // Glyphs keep their pixel positions; only the texture coordinates change with the size.
    const int oldSize = atlasPixels_->width();
    const int newSize = oldSize * 2;
    std::vector<Color32> pixels(static_cast<std::size_t>(newSize) * newSize, kBlank);
    // This refers to the texture's own pixels, so the copy has to finish before Reinitialize. Rows
    // are copied one by one because the new ones are twice as long.
    const std::vector<Color32>& old = atlasPixels_->GetPixels32();
    for (int y = 0; y < oldSize; ++y)
        std::copy_n(old.begin() + static_cast<std::ptrdiff_t>(y) * oldSize, oldSize,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * newSize);
    atlasPixels_->Reinitialize(newSize, newSize);
    atlasPixels_->SetPixels32(pixels);
    atlasPixels_->Apply();
}

// A glyph at x = 128 has u = 0.25 in a 512 atlas and 0.125 once it has doubled.
Rect Font::UvRect(const Glyph& g) const {
    const float w = static_cast<float>(atlasPixels_->width());
    const float h = static_cast<float>(atlasPixels_->height());
    return {g.atlasPosition.x / w, g.atlasPosition.y / h, g.size.x / w, g.size.y / h};
}

}  // namespace engine
