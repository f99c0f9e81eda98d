#pragma once
// Our own rounded marker lettering for titles: each letter is a few centre lines (straight
// runs and elliptic arcs) drawn with a thick round pen. Only the letters the titles use are
// drawn; others are left out with a warning.
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace assetgen {

/// One pen line of a title, in title units (x-height 1, baseline 0).
struct PenLine {
    std::vector<glm::vec2> points;
    int word = 0;                     // which word of the title it belongs to, for colouring
    glm::vec2 low{0.0f}, high{0.0f};  // box around the points, to skip far lines quickly
};

/// The centre lines of `text`, each letter tipped and lifted a little in turn so the word
/// bounces; `word` is given to every line. Returns the width used; starts at `origin`.
float LayOutWord(const std::string& text, glm::vec2 origin, int word, std::vector<PenLine>& out);

/// Lower left and upper right corner around all points of `lines`.
void Extent(const std::vector<PenLine>& lines, glm::vec2& low, glm::vec2& high);

/// Distance from `p` to the nearest pen line, the point found on it, and that line's word.
struct PenHit {
    float distance = 1e9f;
    glm::vec2 nearest{0.0f};
    int word = 0;
};
PenHit NearestPen(const std::vector<PenLine>& lines, glm::vec2 p);

}  // namespace assetgen
