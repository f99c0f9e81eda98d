#pragma once
// A fixed set of audio sources on one object for one-shot sounds: a request takes the first
// source that is not playing, in creation order, or is dropped when every one is busy.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace salon {

class AudioSourcePool {
  public:
    static constexpr int kSize = 5;

    /// Puts kSize fresh sources (engine defaults: volume 1, no looping) on `holder`; the
    /// pool lets go of the ones it had.
    void Fill(engine::GameObject& holder);
    /// The clip at resource path `clipPath` on the first idle source, played; dropped
    /// silently when all are busy.
    void Play(const std::string& clipPath);
    /// Some pooled source is playing a clip named `clipName` (a clip's name, not its path).
    bool IsSounding(const std::string& clipName) const;

    /// The sources in creation order (empty until filled).
    std::size_t size() const { return _sources.size(); }
    const engine::Ref<engine::AudioSource>& operator[](std::size_t i) const { return _sources[i]; }
    auto begin() const { return _sources.begin(); }
    auto end() const { return _sources.end(); }

  private:
    std::vector<engine::Ref<engine::AudioSource>> _sources;
};

}  // namespace salon
