/*
 * Reads the lead byte for the sequence length, the first payload bits and the smallest value that
 * length may encode, then appends six bits per continuation byte and checks the range last.
 */
#include "engine/ui/utf8.h"

namespace engine {

// `i` must be less than `s.size()` on entry.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra;
    char32_t cp;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacementCharacter;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return kReplacementCharacter;
        const auto next = static_cast<unsigned char>(s[i]);
        if ((next & 0xC0) != 0x80) return kReplacementCharacter;  // `next` starts the next one
        cp = (cp << 6) | (next & 0x3F);
        ++i;
    }
    // The bytes C0 80 give 0, below the two-byte minimum of 0x80, so they are rejected as
    // overlong.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacementCharacter;
    return cp;
}

}  // namespace engine
