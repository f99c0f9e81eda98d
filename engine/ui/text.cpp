/*
 * Lays out a UTF-8 string and emits one textured quad per visible glyph. PopulateMesh resolves the
 * font through font(), has BreakLines cut the string into byte ranges with pixel widths, then
 * places each range by the alignment and adds its glyphs to the mesh. Layout happens in screen
 * pixels and the quads are scaled back to local units at the end. lines_ is rebuilt by every
 * PopulateMesh and holds offsets into text_, so it describes the string as it was at that call.
 */
#include "engine/ui/text.h"

#include <cmath>
#include <limits>

#include "engine/core/archive.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

// Chinese, Japanese and Korean scripts and their punctuation break between any two signs.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

void Text::SetFontPath(std::string path) {
    fontPath_ = std::move(path);
    font_.reset();
    // Makes the next font() call look the path up again, also after a failed lookup or a font
    // given by SetFont.
    fontResolved_ = false;
}

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    // Marks even a null font as final, so font() does not replace it with the one from the path.
    fontResolved_ = true;
}

const std::shared_ptr<Font>& Text::font() {
    if (!fontResolved_) {
        // Looked up once: a missing font warns once, not every frame.
        font_ = fontPath_.empty() ? Font::System() : Resources::Load<Font>(fontPath_);
        fontResolved_ = true;
    }
    return font_;
}

// Fills lines_ greedily in one pass, always with at least one line. With advances of 10 and
// maxWidth 50, "abc def" overflows at 'e' (50 + 10): the line {0, 4, 30} is stored, and 'd'
// carries a width of 50 - 40 = 10 into the next.
void Text::BreakLines(Font& font, int pixelSize, float maxWidth) {
    lines_.clear();
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::size_t lineBegin = 0;
    float width = 0.0f;
    // The last place the line may break: where the next line would start, the width of the
    // line ending there, and the width consumed up to there (with a breaking space).
    std::size_t breakAt = kNone;
    float widthAtBreak = 0.0f, consumedAtBreak = 0.0f;
    std::size_t i = 0;
    while (i < text_.size()) {
        const std::size_t start = i;
        const char32_t c = DecodeUtf8(text_, i);
        if (c == '\n') {
            // The range stops before the '\n' itself. A newline at the end of the text leaves an
            // empty last line.
            lines_.push_back({lineBegin, start, width});
            lineBegin = i;
            width = 0.0f;
            breakAt = kNone;
            continue;
        }
        // Noted before the overflow test, so this sign can itself be the one that moves to the
        // next line.
        if (BreaksAnywhere(c) && start > lineBegin) {
            breakAt = start;
            widthAtBreak = consumedAtBreak = width;
        }
        const float advance = font.GetGlyph(c, pixelSize).advance;
        // A space never causes a wrap, so it may hang over the edge. A line keeps at least one
        // character even when that alone is too wide, which avoids empty lines.
        if (width + advance > maxWidth && start > lineBegin && c != ' ') {
            if (breakAt != kNone) {
                lines_.push_back({lineBegin, breakAt, widthAtBreak});
                lineBegin = breakAt;
                width -= consumedAtBreak;
            } else {
                // No break place on this line: the word is cut before the current character.
                lines_.push_back({lineBegin, start, width});
                lineBegin = start;
                width = 0.0f;
            }
            breakAt = kNone;
        }
        width += advance;
        if (c == ' ') {
            breakAt = i;
            // The space belongs to the line's byte range but not to its width, so centered and
            // right-aligned lines ignore it.
            widthAtBreak = width - advance;
            consumedAtBreak = width;
        }
    }
    lines_.push_back({lineBegin, text_.size(), width});
}

void Text::PopulateMesh(UiMesh& mesh) {
    // Cleared before the early return, so lineCount() is 0 when nothing is drawn.
    lines_.clear();
    const RectTransform* rt = rectTransform();
    Font* f = font().get();
    if (!rt || !f || text_.empty() || fontSize <= 0) return;

    // Laid out in screen pixels, then taken back to the element's units.
    float pixelScale = std::abs(transform()->lossyScale().y);
    // Written as a negation so that NaN is caught along with zero; toLocal divides by this value.
    if (!(pixelScale > 0.0f)) pixelScale = 1.0f;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    const Rect r = rt->rect();
    const Rect box{r.x * pixelScale, r.y * pixelScale, r.width * pixelScale, r.height * pixelScale};
    BreakLines(*f, pixelSize, wrap ? box.width : std::numeric_limits<float>::infinity());

    const Font::Metrics m = f->GetMetrics(pixelSize);
    const float lineHeight = (m.ascent - m.descent + m.lineGap) * lineSpacing;
    // BreakLines leaves at least one line, so the unsigned size() - 1 cannot wrap around.
    const float blockHeight = (lines_.size() - 1) * lineHeight + (m.ascent - m.descent);
    // TextAnchor counts row by row, three to a row: MiddleRight is 5, giving column 2 and row 1.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    float top = box.max().y;
    if (row == 1) top = box.center().y + blockHeight * 0.5f;
    if (row == 2) top = box.y + blockHeight;

    const glm::mat4 toWorld = transform()->localToWorldMatrix();
    const Color32 color = drawColor();
    const float toLocal = 1.0f / pixelScale;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const Line& line = lines_[k];
        float x = box.x;
        if (column == 1) x = box.center().x - line.width * 0.5f;
        if (column == 2) x = box.max().x - line.width;
        // Each line starts on a whole pixel of the layout.
        glm::vec2 pen(std::round(x), std::round(top - m.ascent - k * lineHeight));
        for (std::size_t i = line.begin; i < line.end;) {
            const Font::Glyph& g = f->GetGlyph(DecodeUtf8(text_, i), pixelSize);
            // A negative atlas position means the glyph has no picture; it still advances the pen.
            if (g.atlasPosition.x >= 0) {
                glm::vec2 lo = (pen + g.offset) * toLocal;
                Rect uv = f->UvRect(g);
                mesh.AddRect(f->atlas(), toWorld,
                             {lo.x, lo.y, g.size.x * toLocal, g.size.y * toLocal}, uv.min(),
                             uv.max(), color);
            }
            pen.x += g.advance;
        }
    }
}

void Text::Reflect(Archive& a) {
    Graphic::Reflect(a);
    a.Field("text", text_);
    // Read into a copy so that a changed path goes through SetFontPath; an unchanged one keeps the
    // font already resolved.
    std::string path = fontPath_;
    a.Field("font", path);
    if (a.isReading() && path != fontPath_) SetFontPath(path);
    a.Field("fontSize", fontSize);
    a.Field("alignment", alignment);
    a.Field("wrap", wrap);
    a.Field("lineSpacing", lineSpacing);
}

}  // namespace engine
