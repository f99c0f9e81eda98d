/*
 * Plays and blends the clips of one object. Calls such as Play and CrossFade change the states and
 * the queue, while the targets are posed in Step, which starts due requests, moves times and
 * weights on, poses through pose_ and then retires finished states. states_ owns the states;
 * queue_, posing_ and callers hold raw pointers into it. Enabling and disabling add the player to
 * AnimationModule and take it out again, with registered_ keeping the two in balance.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_module.h"
#include "engine/core/archive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Float frame times add up a hair short of a fade length.
constexpr float kDueTolerance = 1e-5f;

}  // namespace

Animation::Animation() = default;

Animation::~Animation() {
    if (registered_) Unregister();
}

// Adding the same clip again under its name leaves the state alone, so its time, weight and layer
// survive. A different clip gets a fresh state.
void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name;
    if (AnimationState* existing = GetState(name)) {
        if (existing->clip() == clip.get()) return;
        RemoveClip(name);
    }
    states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
}

void Animation::RemoveClip(std::string_view name) {
    auto it = std::find_if(states_.begin(), states_.end(),
                           [&](const auto& s) { return s->name() == name; });
    if (it == states_.end()) return;
    // Requests hold raw pointers, so they must go before the state is freed. defaultClip_ is not
    // touched: if it names the removed clip, clip() gives null until that name is added again.
    std::erase_if(queue_, [&](const Queued& q) { return q.state == it->get(); });
    states_.erase(it);
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    AnimationState* state = GetState(name);
    return state ? state->clip() : nullptr;
}

AnimationClip* Animation::clip() const {
    return GetClip(defaultClip_);
}

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip) {
        defaultClip_.clear();
        return;
    }
    defaultClip_ = clip->name;
    AddClip(std::move(clip));
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState* Animation::FindOrWarn(std::string_view name, const char* what) const {
    AnimationState* state = GetState(name);
    if (!state)
        Log::Warning(std::string(what) + " on " + (gameObject() ? this->name() : std::string("?")) +
                     ": no clip named \"" + std::string(name) + "\"");
    return state;
}

bool Animation::InScope(const AnimationState& state, PlayMode mode, const AnimationState& other) {
    return mode == PlayMode::StopAll || other.layer == state.layer;
}

// Conflicts count in both directions. A request queued on layer 2 with StopAll is dropped by a
// same-layer Play on layer 0, since it would later stop the state now starting.
void Animation::DropQueued(const AnimationState& state, PlayMode mode) {
    std::erase_if(queue_, [&](const Queued& q) {
        return InScope(state, mode, *q.state) || InScope(*q.state, q.mode, state);
    });
}

void Animation::Begin(AnimationState& state, bool rewind) {
    // A state with negative speed begins at its end and runs towards 0. previousTime_ takes the
    // same value below, so no step spans the jump.
    if (!state.enabled || rewind) state.time = state.speed < 0.0f ? state.length() : 0.0f;
    state.previousTime_ = state.time;
    state.enabled = true;
    if (gameObject()) pose_.Refresh(transform());
}

void Animation::Bind(AnimationState& state) {
    // Bound when first posed, so a player read from a file finds the objects built after it.
    const auto& curves = state.clip()->curves;
    // Matching sizes mark the state as bound, and curveTargets_[i] belongs to curves[i]. Targets
    // that were missing at that point are looked for again by the Refresh in Begin.
    if (state.curveTargets_.size() == curves.size()) return;
    state.curveTargets_.clear();
    for (const ClipCurve& curve : curves)
        state.curveTargets_.push_back(pose_.TargetFor(curve.path, transform()));
}

bool Animation::Play(PlayMode mode) {
    if (!clip()) return false;
    return Play(defaultClip_, mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* state = FindOrWarn(name, "Play");
    if (!state) return false;
    DropQueued(*state, mode);
    for (const auto& other : states_)
        if (other.get() != state && other->enabled && InScope(*state, mode, *other))
            StopState(*other);
    Begin(*state, false);
    // Cancels a fade still under way. With stopWhenFaded_ left set, FinishEnded would not end a
    // Once clip and QueuedIsDue would ignore this state as already leaving.
    state->weight = 1.0f;
    state->fadeRate_ = 0.0f;
    state->stopWhenFaded_ = false;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* state = FindOrWarn(name, "CrossFade");
    if (!state) return;
    DropQueued(*state, mode);
    StartFade(*state, fadeLength, mode, false);
}

void Animation::StartFade(AnimationState& state, float fadeLength, PlayMode mode, bool rewind) {
    const bool wasPlaying = state.enabled;
    Begin(state, rewind);
    // A state caught halfway through a fade-out keeps its weight, so one at 0.4 climbs from 0.4
    // without a jump; one that was not playing starts from 0.
    if (!wasPlaying) state.weight = 0.0f;
    state.FadeTo(1.0f, fadeLength, false);
    for (const auto& other : states_)
        if (other.get() != &state && other->enabled && InScope(state, mode, *other))
            other->FadeTo(0.0f, fadeLength, true);
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue,
                                           PlayMode mode) {
    AnimationState* state = FindOrWarn(name, "CrossFadeQueued");
    if (!state) return nullptr;
    // PlayNow leaves waiting requests in the queue and, unlike CrossFade, rewinds a state that is
    // already playing.
    if (queue == QueueMode::PlayNow)
        StartFade(*state, fadeLength, mode, true);
    else
        queue_.push_back({state, fadeLength, mode});
    return state;
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
    return CrossFadeQueued(name, 0.0f, queue, mode);
}

void Animation::StopState(AnimationState& state) {
    state.enabled = false;
    state.weight = 0.0f;
    state.time = 0.0f;
    state.fadeRate_ = 0.0f;
    state.stopWhenFaded_ = false;
}

void Animation::Stop() {
    queue_.clear();
    for (const auto& s : states_) StopState(*s);
}

void Animation::Stop(std::string_view name) {
    AnimationState* state = FindOrWarn(name, "Stop");
    if (!state) return;
    std::erase_if(queue_, [&](const Queued& q) { return q.state == state; });
    StopState(*state);
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* state = GetState(name);
    return state && state->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

// The playing states checked include the queued state itself, so queuing a clip that is already
// playing waits for its current run to finish and then starts it over.
bool Animation::QueuedIsDue(std::size_t index) const {
    const Queued& q = queue_[index];
    // Requests wait in order: an earlier one that shares a layer goes first.
    for (std::size_t i = 0; i < index; ++i)
        if (InScope(*q.state, q.mode, *queue_[i].state) ||
            InScope(*queue_[i].state, queue_[i].mode, *q.state))
            return false;
    for (const auto& s : states_) {
        // A state that is fading out is leaving anyway.
        if (!s->enabled || s->stopWhenFaded_ || !InScope(*q.state, q.mode, *s)) continue;
        // With a fade of 0.2, a state with 0.25 seconds left holds the request back and one with
        // 0.2 left lets it go. A loop that wrapped in the last step has nearly a full cycle left
        // again, so the wrap is tested separately or its end would be missed.
        if (s->SecondsLeftInPlay() > q.fadeLength + kDueTolerance && !s->WrappedInLastStep())
            return false;
    }
    return true;
}

void Animation::StartDueQueued() {
    for (std::size_t i = 0; i < queue_.size();) {
        if (!QueuedIsDue(i)) {
            ++i;
            continue;
        }
        // Copied because erase destroys the entry. The index stays put, as the next request slides
        // into this slot; it is then checked against the state just started, so two requests on
        // one layer normally play one after the other.
        const Queued q = queue_[i];
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
        StartFade(*q.state, q.fadeLength, q.mode, true);
    }
}

void Animation::Advance(AnimationState& state, float dt) {
    state.previousTime_ = state.time;
    state.time += dt * state.speed;
    if (state.fadeRate_ > 0.0f) {
        const float step = state.fadeRate_ * dt;
        const float gap = state.fadeTarget_ - state.weight;
        // Landing exactly on the target avoids overshoot: at rate 2 and dt 0.1 the step is 0.2, so
        // a weight of 0.9 with a target of 1 becomes 1. The rate then turns exactly 0, which
        // FinishEnded tests for.
        if (std::abs(gap) <= step) {
            state.weight = state.fadeTarget_;
            state.fadeRate_ = 0.0f;
        } else {
            state.weight += gap > 0.0f ? step : -step;
        }
    }
    // Pinned before posing, so a long frame that runs past the end still shows the last pose, or
    // the first one when playing backwards.
    if (state.wrapMode == WrapMode::Once && state.AtEnd())
        state.time = state.speed >= 0.0f ? state.length() : 0.0f;
}

void Animation::PoseTargets() {
    posing_.clear();
    for (const auto& s : states_)
        if (s->enabled && s->weight > 0.0f) {
            Bind(*s);
            posing_.push_back(s.get());
        }
    if (posing_.empty()) return;
    // Highest layer first, creation order within a layer (an insertion sort: a handful of
    // states, and std::stable_sort may allocate).
    for (std::size_t i = 1; i < posing_.size(); ++i)
        for (std::size_t j = i; j > 0 && posing_[j - 1]->layer < posing_[j]->layer; --j)
            std::swap(posing_[j - 1], posing_[j]);
    pose_.Begin();
    // Each pass handles one run of equal layers: states on layers 0, 1, 0 were sorted to 1, 0, 0
    // and make two groups. Within a group every weight is added before the first value.
    for (std::size_t first = 0; first < posing_.size();) {
        std::size_t end = first;
        while (end < posing_.size() && posing_[end]->layer == posing_[first]->layer) ++end;
        pose_.BeginLayer();
        for (std::size_t i = first; i < end; ++i) pose_.AddWeight(*posing_[i]);
        for (std::size_t i = first; i < end; ++i) pose_.AddValues(*posing_[i]);
        pose_.EndLayer();
        first = end;
    }
    pose_.Apply();
}

// A state that was faded out is rewound by StopState, while a Once clip that ran out keeps its
// time, so normalizedTime still reads as ended. Loop, PingPong and ClampForever states leave here
// through a fade only.
void Animation::FinishEnded() {
    for (const auto& s : states_) {
        if (!s->enabled) continue;
        if (s->stopWhenFaded_) {
            // A clip that ends while it fades out holds its last pose until it is faded.
            if (s->fadeRate_ == 0.0f && s->weight <= 0.0f) StopState(*s);
        } else if (s->wrapMode == WrapMode::Once && s->AtEnd()) {
            s->enabled = false;
            s->weight = 0.0f;
            s->fadeRate_ = 0.0f;
        }
    }
}

// The order matters. Queued states start first, so they advance and are posed in this same frame,
// and ended states are retired after posing, or their final pose would never be written.
void Animation::Step(float dt) {
    StartDueQueued();
    for (const auto& s : states_)
        if (s->enabled) Advance(*s, dt);
    PoseTargets();
    FinishEnded();
}

void Animation::LoadClipFiles() {
    for (const std::string& path : clipPaths_)
        if (!path.empty()) AddClip(Resources::Load<AnimationClip>(path));
    // SetClip also takes null, so a default path that fails to load leaves the player without a
    // default clip.
    if (!defaultClipPath_.empty()) SetClip(Resources::Load<AnimationClip>(defaultClipPath_));
}

// Paths are what gets stored; clips added through AddClip or SetClip in code are not written out.
void Animation::Reflect(Archive& archive) {
    archive.Field("clip", defaultClipPath_);
    archive.Field("clips", clipPaths_);
    archive.Field("playAutomatically", playAutomatically);
    if (archive.isReading()) LoadClipFiles();
}

void Animation::OnEnable() {
    if (!registered_) {
        AnimationModule::Install(Engine::Current()).Add(this);
        registered_ = true;
    }
    // Play resumes a default state that is still marked as playing and starts it from the
    // beginning otherwise.
    if (playAutomatically && clip()) Play();
}

// The states keep their times and weights while disabled, since nothing here stops them.
void Animation::OnDisable() {
    if (registered_) Unregister();
}

void Animation::Unregister() {
    // The module may already be gone at shutdown, in which case there is no list left to leave.
    if (AnimationModule* module = AnimationModule::Current()) module->Remove(this);
    registered_ = false;
}

}  // namespace engine
