/*
 * Computes easing curves and translates between curve types and their names. Both name lookups
 * walk the one table, kNames, while Ease has its own switch, so a new curve needs an entry in the
 * enum, the table and the switch. Nothing here keeps state between calls.
 */
#include "engine/tween/easing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

struct NamedEase {
    EaseType type;
    const char* name;
};

// A type left out of this table could not be parsed, and EaseTypeName would call it "linear".
constexpr NamedEase kNames[] = {
    {EaseType::Linear, "linear"},
    {EaseType::EaseInQuad, "easeInQuad"},
    {EaseType::EaseOutQuad, "easeOutQuad"},
    {EaseType::EaseInOutQuad, "easeInOutQuad"},
    {EaseType::EaseInCubic, "easeInCubic"},
    {EaseType::EaseOutCubic, "easeOutCubic"},
    {EaseType::EaseInOutCubic, "easeInOutCubic"},
    {EaseType::EaseInExpo, "easeInExpo"},
    {EaseType::EaseOutExpo, "easeOutExpo"},
    {EaseType::EaseInOutExpo, "easeInOutExpo"},
    {EaseType::EaseOutBack, "easeOutBack"},
    {EaseType::EaseInOutSine, "easeInOutSine"},
};

bool SameLetters(std::string_view a, std::string_view b) {
    // The sizes must match first, as std::equal reads as many letters from b as a has.
    // std::tolower is undefined for negative values, hence the casts to unsigned char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The exponential curves are pinned at their ends: 2^(10(t-1)) alone is 1/1024 at t = 0.
float InExpo(float t) {
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
}
float OutExpo(float t) {
    // Without the pin, t = 1 would give 1 - 1/1024, just short of the end.
    return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}

}  // namespace

float Ease(EaseType type, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
        case EaseType::Linear:
            return t;
        case EaseType::EaseInQuad:
            return t * t;
        case EaseType::EaseOutQuad:
            return t * (2.0f - t);
        case EaseType::EaseInOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no step there; the cubic one joins
            // the same way.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case EaseType::EaseInCubic:
            return t * t * t;
        case EaseType::EaseOutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case EaseType::EaseInOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case EaseType::EaseInExpo:
            return InExpo(t);
        case EaseType::EaseOutExpo:
            return OutExpo(t);
        case EaseType::EaseInOutExpo:
            // Each half runs a whole curve at double speed: t = 0.25 gives 0.5 * 2^-5 = 1/64, and
            // t = 0.75 gives 1 - 1/64.
            return t < 0.5f ? 0.5f * InExpo(2.0f * t) : 0.5f + 0.5f * OutExpo(2.0f * t - 1.0f);
        case EaseType::EaseOutBack: {
            // The usual overshoot constant: about 10 % past the end before settling.
            constexpr float s = 1.70158f;
            float u = t - 1.0f;
            // u runs from -1 to 0. At t = 0 the bracket is -1, giving 0; at t = 0.5 it is about
            // 0.351, giving 1.088, already past the end.
            return 1.0f + u * u * ((s + 1.0f) * u + s);
        }
        case EaseType::EaseInOutSine:
            return 0.5f * (1.0f - std::cos(std::numbers::pi_v<float> * t));
    }
    // Reached only by a value that is none of the enumerators; it eases as linear.
    return t;
}

std::optional<EaseType> ParseEaseType(std::string_view name) {
    for (const NamedEase& n : kNames)
        if (SameLetters(name, n.name)) return n.type;
    return std::nullopt;
}

const char* EaseTypeName(EaseType type) {
    for (const NamedEase& n : kNames)
        if (n.type == type) return n.name;
    return "linear";
}

}  // namespace engine
