#pragma once
// The one seedable generator of an Engine. Uniform draws only.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}
    void Seed(std::uint64_t seed) { generator_.seed(seed); }

    /// Uniform in [0, 1].
    float value();
    /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [min, max].
    float Range(float min, float max);

    static Random& Current();

  private:
    std::mt19937_64 generator_;
};

}  // namespace engine
