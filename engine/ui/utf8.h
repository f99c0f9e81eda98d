#pragma once
// Reading UTF-8 one code point at a time. Broken sequences (stray continuation bytes, cut-off
// sequences, overlong forms, surrogates) read as U+FFFD and never run past the end.
#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The code point starting at `i`; advances `i` past it (by at least one byte).
char32_t DecodeUtf8(std::string_view text, std::size_t& i);

}  // namespace engine
