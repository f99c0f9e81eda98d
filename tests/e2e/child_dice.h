#pragma once
// The dice a random child plays by: one seeded generator, so that a seed repeats a game.
#include <cmath>
#include <glm/vec2.hpp>
#include <random>

namespace salon::e2e {

class ChildDice {
  protected:
    float Chance() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng_); }
    int AnyWay() { return Chance() < 0.5f ? -1 : 1; }
    /// Somewhere from a thousand to a billion units away on either axis, either way.
    glm::vec2 Absurd() {
        const float magnitude = std::pow(10.0f, Between(3.0f, 9.0f));
        return {Between(-magnitude, magnitude), Between(-magnitude, magnitude)};
    }

    std::mt19937 rng_;
};

}  // namespace salon::e2e
