#pragma once
// Deterministic noise for procedural art: the same arguments give the same value on every
// build, so generated assets never change unless their code does.
#include <cmath>
#include <cstdint>

namespace assetgen {

/// A value in [0, 1) hashed from two integers.
inline float Hash01(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / 16777216.0f;
}

/// Smooth 1D value noise in [-1, 1]; `seed` picks an independent curve.
inline float ValueNoise(std::uint32_t seed, float x) {
    const float cell = std::floor(x);
    const float f = x - cell;
    const float s = f * f * (3.0f - 2.0f * f);
    const auto i = static_cast<std::uint32_t>(static_cast<std::int32_t>(cell) + 100000);
    const float a = Hash01(seed, i) * 2.0f - 1.0f;
    const float b = Hash01(seed, i + 1) * 2.0f - 1.0f;
    return a + (b - a) * s;
}

}  // namespace assetgen
