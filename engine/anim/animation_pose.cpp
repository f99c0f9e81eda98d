/*
 * Blends weighted curve samples, channel by channel, into transforms and colours. Each target
 * carries two running numbers: accum, the weighted sum so far, and remaining, the weight no layer
 * has claimed yet. AddValues adds to accum in proportion to remaining, and EndLayer then shrinks
 * remaining for the layers below. All of a layer's AddWeight calls must come before its first
 * AddValues, because each share depends on the layer's total.
 */
#include "engine/anim/animation_pose.h"

#include <algorithm>

#include "engine/anim/animated_color.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Each constant is the first channel of its group and the rest are reached by adding 1, 2 or 3, so
// the enum has to keep a group's channels consecutive and in this order.
constexpr int kPosition = static_cast<int>(AnimChannel::PositionX);
constexpr int kRotation = static_cast<int>(AnimChannel::RotationX);
constexpr int kScale = static_cast<int>(AnimChannel::ScaleX);
constexpr int kColor = static_cast<int>(AnimChannel::ColorR);

// A mask of count ones starting at bit first: GroupBits(3, 3) is 0b111 shifted up by 3, or
// 0b111000.
constexpr std::uint16_t GroupBits(int first, int count) {
    return static_cast<std::uint16_t>(((1u << count) - 1u) << first);
}

AnimatedColor* ColorReceiver(Transform* t) {
    for (const auto& c : t->gameObject()->components())
        if (auto* receiver = dynamic_cast<AnimatedColor*>(c.get())) return receiver;
    return nullptr;
}

// Takes one name per pass: "a/b" looks for a from root, then for b from a. An empty path gives
// root itself, and a name that is not found ends the walk with null.
Transform* FindPath(Transform* root, std::string_view path) {
    Transform* t = root;
    while (t && !path.empty()) {
        std::size_t slash = path.find('/');
        t = t->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return t;
}

}  // namespace

// Rest values are written only on success; on failure the target keeps the null transform that
// both callers leave in it, and the blend skips it.
bool AnimationPose::Resolve(Target& target, Transform* root) const {
    Transform* t = FindPath(root, target.path);
    if (!t || t->destroyRequested()) return false;
    target.transform = t;
    for (int i = 0; i < 3; ++i) {
        target.rest[kPosition + i] = t->localPosition()[i];
        target.rest[kRotation + i] = t->localEulerAngles()[i];
        target.rest[kScale + i] = t->localScale()[i];
    }
    // White stands in as the rest colour when no component receives colour.
    Color c = Color::White();
    if (AnimatedColor* receiver = ColorReceiver(t)) c = receiver->animatedColor();
    target.rest[kColor + 0] = c.r;
    target.rest[kColor + 1] = c.g;
    target.rest[kColor + 2] = c.b;
    target.rest[kColor + 3] = c.a;
    return true;
}

Transform* AnimationPose::target(int index) const {
    return targets_[index].transform.get();
}

int AnimationPose::TargetFor(std::string_view path, Transform* root) {
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].path == path) return static_cast<int>(i);
    // The entry is kept even when Resolve fails, so Refresh can try again later. Targets are only
    // ever appended, which keeps indices already handed out valid.
    Target& target = targets_.emplace_back();
    target.path = std::string(path);
    Resolve(target, root);
    return static_cast<int>(targets_.size() - 1);
}

void AnimationPose::Refresh(Transform* root) {
    for (Target& target : targets_) {
        Transform* t = target.transform.get();
        if (!t || t->destroyRequested()) {
            target.transform.reset();
            // A successful lookup also rereads the rest values, so a replacement object blends
            // towards its own rest pose and not that of the destroyed one.
            Resolve(target, root);
        }
    }
}

void AnimationPose::Begin() {
    for (Target& target : targets_) {
        target.accum.fill(0.0f);
        target.remaining.fill(1.0f);
        target.touched = 0;
    }
}

void AnimationPose::BeginLayer() {
    for (Target& target : targets_) target.layerWeight.fill(0.0f);
}

template <typename Visit>
void AnimationPose::ForEachMovedCurve(const AnimationState& state, Visit&& visit) {
    const auto& curves = state.clip()->curves;
    // curveTargets_ starts out empty, so the second bound keeps curves without a target index from
    // reading past its end.
    for (std::size_t i = 0; i < curves.size() && i < state.curveTargets_.size(); ++i) {
        Target& target = targets_[state.curveTargets_[i]];
        const Transform* t = target.transform.get();
        if (!t || !state.Moves(t)) continue;
        visit(target, curves[i]);
    }
}

void AnimationPose::AddWeight(const AnimationState& state) {
    if (state.weight <= 0.0f) return;
    ForEachMovedCurve(state, [&](Target& target, const ClipCurve& curve) {
        target.layerWeight[static_cast<int>(curve.channel)] += state.weight;
    });
}

void AnimationPose::AddValues(const AnimationState& state) {
    if (state.weight <= 0.0f) return;
    const float time = state.SampleTime();
    ForEachMovedCurve(state, [&](Target& target, const ClipCurve& curve) {
        const int ch = static_cast<int>(curve.channel);
        const float layerWeight = target.layerWeight[ch];
        // Two states of weight 1 total 2 and get 0.5 each. Weights of 0.3 and 0.2 stay as they
        // are, and half is left for the layers below.
        const float share = layerWeight > 1.0f ? state.weight / layerWeight : state.weight;
        target.accum[ch] += target.remaining[ch] * share * curve.curve.Evaluate(time);
        target.touched |= static_cast<std::uint16_t>(1u << ch);
    });
}

// Layers of weight 0.25 and then 0.5 take remaining from 1 to 0.75 to 0.375. Capping the layer's
// weight at 1 keeps remaining from going negative; a full layer leaves nothing for those below.
void AnimationPose::EndLayer() {
    for (Target& target : targets_)
        for (int ch = 0; ch < kAnimChannelCount; ++ch)
            target.remaining[ch] *= 1.0f - std::min(target.layerWeight[ch], 1.0f);
}

void AnimationPose::Apply() {
    for (Target& target : targets_) {
        Transform* t = target.transform.get();
        if (!t || target.touched == 0) continue;
        // Untouched channels of a touched property read as their rest value here.
        auto value = [&](int ch) {
            // With a rest value of 2 and one state sampling 10 at weight 0.25, accum is 2.5 and
            // remaining 0.75, which gives 2.5 + 1.5 = 4.
            return target.accum[ch] + target.remaining[ch] * target.rest[ch];
        };
        auto vec = [&](int first) {
            return glm::vec3(value(first), value(first + 1), value(first + 2));
        };
        // One touched channel writes the whole property, so its other channels are set back to
        // rest even if something else moved them.
        if (target.touched & GroupBits(kPosition, 3)) t->SetLocalPosition(vec(kPosition));
        if (target.touched & GroupBits(kRotation, 3)) t->SetLocalEulerAngles(vec(kRotation));
        if (target.touched & GroupBits(kScale, 3)) t->SetLocalScale(vec(kScale));
        if (target.touched & GroupBits(kColor, 4)) {
            if (AnimatedColor* receiver = ColorReceiver(t))
                receiver->SetAnimatedColor(
                    {value(kColor), value(kColor + 1), value(kColor + 2), value(kColor + 3)});
        }
    }
}

}  // namespace engine
