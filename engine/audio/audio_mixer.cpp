/*
 * Keeps voices in the slots of a vector, where a slot's index is the id callers hold. Callers
 * change a voice through its id under the mutex, while Mix and Advance hand the playing voices
 * that have a clip to Run, which moves the position on and puts a voice that ran out back to
 * Stopped at 0. Nobody is told of that change; it shows when status() is next asked.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

void Finish(VoiceStatus& status) {
    status.state = VoiceState::Stopped;
    status.position = 0.0;
}

// Moves one voice on by `frames`, adding it into `out` scaled by `gain` when `out` is given.
// The Mix and Advance paths share this so a null device ends clips exactly where sound ends.
template <typename Voice>
void Run(Voice& voice, float* out, int frames, float gain) {
    const AudioClip& clip = *voice.settings.clip;
    const float* data = clip.data().data();
    // Counted in stereo frames, not floats: frame n lies at data[n * 2] and data[n * 2 + 1].
    const int length = clip.samples();
    const bool loop = voice.settings.loop;
    // A negative pitch becomes a step of 0, so the voice stays on its frame instead of running
    // back to a negative index.
    const double step = std::max(0.0f, voice.settings.pitch);
    double pos = voice.status.position;
    for (int i = 0; i < frames; ++i) {
        // Tested before the read, so i0 below stays under length. An empty clip ends even when
        // looping, because fmod by 0 gives no usable position.
        if (pos >= length) {
            if (!loop || length == 0) return Finish(voice.status);
            // Keeps the fraction and copes with steps longer than the clip: with length 100, 100.5
            // becomes 0.5 and 250 becomes 50.
            pos = std::fmod(pos, length);
        }
        if (out) {
            const auto i0 = static_cast<int>(pos);
            // The last frame blends into frame 0 when looping, which avoids a click at the seam,
            // and otherwise into itself. At 99.25 of 100 a loop gives three quarters of frame 99
            // and one quarter of frame 0.
            const int i1 = i0 + 1 < length ? i0 + 1 : (loop ? 0 : i0);
            const auto frac = static_cast<float>(pos - i0);
            for (int side = 0; side < 2; ++side) {
                const float a = data[i0 * 2 + side];
                const float b = data[i1 * 2 + side];
                out[i * 2 + side] += (a + (b - a) * frac) * gain;
            }
        }
        pos += step;
    }
    // A clip that ends on the last frame of a pull stops now, not one pull later.
    if (!loop && pos >= length) return Finish(voice.status);
    // A looping voice can be stored at or past its length; the next Run wraps it before reading.
    voice.status.position = pos;
}

}  // namespace

// Takes the first free slot before growing the vector. Slots are never erased, so the ids of other
// voices stay valid.
AudioMixer::VoiceId AudioMixer::AddVoice() {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].used) {
            voices_[i] = Voice{.used = true};
            return static_cast<VoiceId>(i);
        }
    }
    voices_.push_back(Voice{.used = true});
    return static_cast<VoiceId>(voices_.size() - 1);
}

void AudioMixer::RemoveVoice(VoiceId id) {
    Voice removed;  // dropped after the lock, so freeing a long clip never holds up a pull
    std::lock_guard lock(mutex_);
    // Swapping in a default Voice also clears `used`, which frees the slot for AddVoice.
    if (Voice* v = Find(id)) std::swap(removed, *v);
}

void AudioMixer::SetSettings(VoiceId id, const VoiceSettings& settings) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->settings = settings;
}

void AudioMixer::SetState(VoiceId id, const VoiceSettings& settings, VoiceState state,
                          std::optional<double> position) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->settings = settings;
        v->status.state = state;
        // Only the lower end is limited here. A position past the end is dealt with by the next
        // Run, which stops or wraps the voice.
        if (position) v->status.position = std::max(0.0, *position);
    }
}

VoiceStatus AudioMixer::status(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v ? v->status : VoiceStatus{};
}

int AudioMixer::playingVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) {
        return v.used && v.settings.clip && v.status.state == VoiceState::Playing;
    }));
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = volume;
}

float AudioMixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void AudioMixer::SetGroupVolume(int group, float volume) {
    if (group < 0 || group >= kGroupCount) return;
    std::lock_guard lock(mutex_);
    // Clamped when stored, unlike the master volume, so Mix multiplies it in as it is.
    groupVolumes_[group] = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::groupVolume(int group) const {
    if (group < 0 || group >= kGroupCount) return 0.0f;
    std::lock_guard lock(mutex_);
    return groupVolumes_[group];
}

void AudioMixer::Mix(float* out, int frames) {
    // Run only adds, so the buffer has to start as silence. It belongs to the caller and needs no
    // lock.
    std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    const float master = std::clamp(masterVolume_, 0.0f, 1.0f);
    for (Voice& v : voices_) {
        if (!v.used || !v.settings.clip || v.status.state != VoiceState::Playing) continue;
        const int group =
            v.settings.group >= 0 && v.settings.group < kGroupCount ? v.settings.group : 0;
        // The three volumes multiply: a voice at 0.8 in a group at 0.5 under a master of 0.5 is
        // added at 0.2.
        Run(v, out, frames,
            std::clamp(v.settings.volume, 0.0f, 1.0f) * groupVolumes_[group] * master);
    }
}

void AudioMixer::Advance(int frames) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.used && v.settings.clip && v.status.state == VoiceState::Playing)
            Run(v, nullptr, frames, 0.0f);
}

// Call with mutex_ held, and drop the pointer before unlocking: AddVoice may move the vector's
// contents.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    return id < voices_.size() && voices_[id].used ? &voices_[id] : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    return id < voices_.size() && voices_[id].used ? &voices_[id] : nullptr;
}

}  // namespace engine
