#pragma once
// The translation table "My/lang": one line per key, key=chinese=english, UTF-8.
//
// Fields after the third are ignored. One carriage return at the end of a line is dropped,
// so a file saved with Windows line ends does not leave a stray glyph after every English
// text. A line with fewer than three fields and a repeated key are skipped with a warning
// naming the line (an empty line, such as the one after a final newline, quietly).
#include <string>
#include <string_view>
#include <unordered_map>

namespace salon {

struct LangTable {
    /// Key to Chinese text.
    std::unordered_map<std::string, std::string> dic1;
    /// Key to English text.
    std::unordered_map<std::string, std::string> dic2;
};

/// `source` names the table in warnings.
LangTable ParseLangTable(std::string_view text, std::string_view source = "My/lang");

}  // namespace salon
