/*
 * Draws uniform numbers from one 64-bit Mersenne Twister, whose state advances with the draws, so
 * their order affects later results.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

namespace engine {

float Random::value() {
    // 24 random bits divided by 2^24 - 1 reach both ends exactly.
    return static_cast<float>(generator_() >> 40) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both bounds, hence the minus one: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(generator_);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Random& Random::Current() {
    static Random beforeEngine(1);
    return Engine::HasCurrent() ? Engine::Current().random() : beforeEngine;
}

}  // namespace engine
