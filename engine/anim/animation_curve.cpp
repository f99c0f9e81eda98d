/*
 * Evaluate clamps times outside the keys, then binary-searches for the two keys around the time
 * and blends between them. Both steps rely on the constructor's sort, and no code here changes
 * keys_ afterwards. Slope serves only the smooth branch.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, bool smooth)
    : keys_(std::move(keys)), smooth_(smooth) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Slope(std::size_t i) const {
    // Central difference inside, one-sided at the ends.
    std::size_t a = i > 0 ? i - 1 : i;
    std::size_t b = i + 1 < keys_.size() ? i + 1 : i;
    float dt = keys_[b].time - keys_[a].time;
    // Neighbours at equal times would divide by zero, so they give a flat slope.
    return dt > 0.0f ? (keys_[b].value - keys_[a].value) / dt : 0.0f;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key strictly later than time: the early returns keep i1 between 1 and the last
    // index, and span stays above zero even at a step. With keys at 0, 1, 1, 2 and time 1, i1 is 3
    // and i0 is 2, the later of the equal keys.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    std::size_t i1 = static_cast<std::size_t>(next - keys_.begin());
    std::size_t i0 = i1 - 1;
    const Keyframe& k0 = keys_[i0];
    const Keyframe& k1 = keys_[i1];
    float span = k1.time - k0.time;
    float u = (time - k0.time) / span;
    if (!smooth_) return k0.value + (k1.value - k0.value) * u;
    // Cubic Hermite with slopes scaled to the span.
    float m0 = Slope(i0) * span, m1 = Slope(i1) * span;
    float u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * k0.value + (u3 - 2 * u2 + u) * m0 +
           (-2 * u3 + 3 * u2) * k1.value + (u3 - u2) * m1;
}

}  // namespace engine
