#pragma once
// The one shared player of short effects, by resource path ("Sounds/customer_enters"). Five
// pooled sources on a scene object named "SoundManager"; a request finds the first idle one
// or is dropped. The manager lives for the process; its holder belongs to the current scene
// and is built again on the first request after a scene change destroyed it.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/audio/audio_source_pool.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace salon {

class SoundManager {
  public:
    static constexpr int kPooledSources = AudioSourcePool::kSize;

    /// Built on first use.
    static SoundManager& SharedInstance();
    /// Forgets the instance so the next SharedInstance() builds a fresh one (tests only).
    static void ResetForTests();

    /// The holder object, created (with five fresh sources) when it does not exist. Null
    /// without a running engine.
    engine::GameObject* soundManagerHolder();
    void InitSoundManager() {}

    /// Plays the clip on the first idle pooled source; dropped silently when all are busy.
    void PlaySoundClip(const std::string& clipName);
    /// As PlaySoundClip, unless a pooled source is sounding a clip of the same name (the
    /// text after the last "/"): then the warning "already playing " + name.
    void PlayUniqueSoundClip(const std::string& clipNameWithPath);
    /// One random member of the group, unless any member is sounding on a pooled source.
    void PlayUniqueSoundClipInGroup(const std::vector<std::string>& soundNames,
                                    const std::string& pathPrefix);

    /// The pooled sources in creation order (empty until the first request).
    const AudioSourcePool& reusableAudioSources() const { return _reusableAudioSources; }

  private:
    SoundManager() = default;
    /// The holder, present and active; false when there can be none.
    bool EnsureHolder();

    engine::Ref<engine::GameObject> _soundManagerHolder;
    AudioSourcePool _reusableAudioSources;
};

}  // namespace salon
