/*
 * Turns the table's text into two maps, key to Chinese and key to English, in a single pass. Each
 * line is cut off the front of the text, split into fields and then stored or skipped. The pieces
 * are views into the caller's text until the maps copy them, so the result does not depend on that
 * text afterwards.
 */
#include "game/localization/lang_table.h"

#include <array>

#include "engine/core/log.h"

namespace salon {
namespace {

/// The first three '='-separated fields of a line (a fourth one ends the third) and how many
/// of them there are.
struct Fields {
    std::array<std::string_view, 3> field;
    int count = 0;
};

Fields SplitFields(std::string_view line) {
    Fields f;
    while (f.count < 3) {
        const std::size_t eq = line.find('=');
        // a=b=c=d gives a, b and c; a=b stops at two fields; a=b= counts as three, the last one
        // empty.
        f.field[f.count++] = line.substr(0, eq);
        if (eq == std::string_view::npos) break;
        line.remove_prefix(eq + 1);
    }
    return f;
}

void Warn(std::string_view source, int lineNumber, const char* what) {
    engine::Log::Warning(std::string(source) + " line " + std::to_string(lineNumber) + ": " + what);
}

}  // namespace

LangTable ParseLangTable(std::string_view text, std::string_view source) {
    LangTable table;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        const Fields f = SplitFields(line);
        if (f.count < 3) {
            Warn(source, lineNumber, "fewer than three fields (key=chinese=english), skipped");
            continue;
        }
        const std::string key(f.field[0]);
        // The first line with a key wins. dic2 is filled only after this insert succeeds, so both
        // maps hold the same keys.
        if (!table.dic1.emplace(key, f.field[1]).second) {
            Warn(source, lineNumber, "repeats an earlier key, skipped");
            continue;
        }
        table.dic2.emplace(key, f.field[2]);
    }
    return table;
}

}  // namespace salon
