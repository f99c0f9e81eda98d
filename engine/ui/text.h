#pragma once
// A line or block of UTF-8 text inside the element's rectangle: font size in canvas units,
// alignment in the rectangle, wrapping at the rectangle's width (between words, and between
// any two Chinese characters), '\n' for new lines. Glyphs are rasterised at the size they
// cover on screen, so scaled canvases stay sharp.
//
// Without a font path the system font (Chinese and English) is used. A font that cannot be
// found is a warning, once, and the text draws nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class Font;

/// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

class Text : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// Canvas units (pixels at canvas scale 1).
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines that would leave the rectangle; off, lines run on past its edge.
    bool wrap = true;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;

    /// A font resource path; empty for the system font.
    const std::string& fontPath() const { return fontPath_; }
    void SetFontPath(std::string path);
    /// Uses this font directly (null: none, the text draws nothing).
    void SetFont(std::shared_ptr<Font> font);
    /// The font the text draws with, found on first use; null when there is none.
    const std::shared_ptr<Font>& font();

    /// Lines laid out by the last PopulateMesh.
    int lineCount() const { return static_cast<int>(lines_.size()); }

    void PopulateMesh(UiMesh& mesh) override;

    ENGINE_COMPONENT_NAME(Text)
    void Reflect(Archive& archive) override;

  private:
    struct Line {
        std::size_t begin = 0, end = 0;  // bytes of text_
        float width = 0.0f;              // pixels
    };
    /// Splits text_ into lines no wider than maxWidth pixels.
    void BreakLines(Font& font, int pixelSize, float maxWidth);

    std::string text_;
    std::string fontPath_;
    std::shared_ptr<Font> font_;
    bool fontResolved_ = false;
    std::vector<Line> lines_;
};

}  // namespace engine
