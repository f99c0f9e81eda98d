#pragma once
// The two colour forms: 8-bit RGBA for everything stored per vertex and per strand, float
// RGBA for tints and active colours.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color32&) const = default;

    /// t clamped to [0, 1]; each channel a + (b - a)·t truncated toward zero.
    static Color32 Lerp(Color32 from, Color32 to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        auto ch = [t](std::uint8_t x, std::uint8_t y) {
            return static_cast<std::uint8_t>(static_cast<int>(x + (y - x) * t));
        };
        return {ch(from.r, to.r), ch(from.g, to.g), ch(from.b, to.b), ch(from.a, to.a)};
    }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Clamp to [0, 1], scale by 255, round to nearest.
    Color32 ToColor32() const {
        auto ch = [](float v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        return {ch(r), ch(g), ch(b), ch(a)};
    }
    static Color FromColor32(Color32 c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    static Color Lerp(Color from, Color to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
};

}  // namespace engine
