/*
 * Checks DecodeUtf8 on whole byte strings, both well formed and broken. Each named case is decoded
 * to its end by DecodeAll and compared with the expected code points, where a malformed sequence
 * shows up as a replacement character.
 */
#include "engine/ui/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<char32_t> DecodeAll(std::string_view s) {
    std::vector<char32_t> out;
    // The loop has no step of its own: DecodeUtf8 must move `i` forward on each call, even on bad
    // bytes, or this never ends.
    for (std::size_t i = 0; i < s.size();) out.push_back(DecodeUtf8(s, i));
    return out;
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::vector<char32_t> expected;
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, DecodesOrReplacesWithoutRunningPastTheEnd) {
    EXPECT_EQ(DecodeAll(GetParam().bytes), GetParam().expected);
}

constexpr char32_t R = kReplacementCharacter;

// Some literals are split because a hex escape would swallow a following "a" or "b" as another
// digit. An overlong or surrogate sequence yields one replacement for all its bytes, while a
// letter after a cut-off sequence is kept.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Test,
                         testing::Values(Utf8Case{"Ascii", "Hi", {'H', 'i'}},
                                         Utf8Case{"Chinese", "你好", {0x4F60, 0x597D}},
                                         Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", {0x1F600}},
                                         Utf8Case{"StrayContinuation",
                                                  "\x80"
                                                  "a",
                                                  {R, 'a'}},
                                         Utf8Case{"CutOffAtTheEnd", "a\xE4\xBD", {'a', R}},
                                         Utf8Case{"CutOffBeforeAscii",
                                                  "\xE4"
                                                  "b",
                                                  {R, 'b'}},
                                         Utf8Case{"Overlong", "\xC0\xAF", {R}},
                                         Utf8Case{"Surrogate", "\xED\xA0\x80", {R}},
                                         Utf8Case{"InvalidLead", "\xFF", {R}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
