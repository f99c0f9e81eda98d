/*
 * Splits a marked-up string into coloured runs in one pass from left to right. ParseColorMarkup
 * gathers plain characters in a buffer and keeps a stack of colours with the base at the bottom. A
 * tag that parses first turns the buffer into a run, then pushes or pops a colour, so nested tags
 * return to the colour around them.
 */
#include "engine/platform/gui_markup.h"

#include <optional>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

/// "rrggbbaa" or "rrggbb" (opaque).
std::optional<Color> HexColor(std::string_view hex) {
    if (hex.size() != 8 && hex.size() != 6) return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (!high || !low) return std::nullopt;
        // Two digits make one byte: "c8" is 12 * 16 + 8 = 200, stored as 200 / 255. With six
        // digits channels[3] keeps its 1.
        channels[i / 2] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::vector<GuiTextRun> ParseColorMarkup(std::string_view markup, Color base) {
    std::vector<GuiTextRun> runs;
    std::vector<Color> colors{base};
    std::string text;
    auto flush = [&] {
        if (!text.empty()) runs.push_back({std::move(text), colors.back()});
        text.clear();
    };
    std::size_t i = 0;
    while (i < markup.size()) {
        const std::string_view rest = markup.substr(i);
        if (rest.starts_with(kOpen)) {
            const std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                if (auto color = HexColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
                    flush();
                    colors.push_back(*color);
                    i += end + 1;
                    continue;
                }
            }
        } else if (rest.starts_with(kClose) && colors.size() > 1) {
            // The gathered text has the inner colour, so it must become a run before the pop. The
            // base is never popped, which keeps colors.back() valid; a closing tag with nothing
            // open stays as text.
            flush();
            colors.pop_back();
            i += kClose.size();
            continue;
        }
        text += markup[i++];
    }
    flush();
    return runs;
}

}  // namespace engine
