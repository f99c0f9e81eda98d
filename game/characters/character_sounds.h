#pragma once
// The customer's voice: the sound-set object "Characters/<name>_Sounds" carries it, its list
// maps animation names to voice clips under "Sounds/character_sounds/" with a delay. One
// voice at a time; a name asked for again within kHoldFrames frames stays quiet, and among
// several entries of one name one is drawn at random.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Archive;
class AudioSource;
}  // namespace engine

namespace salon {

/// One line of a sound set, authored in the resource.
struct CharacterSoundInfo {
    /// Compared exactly, letter case included.
    std::string animationName;
    /// Clip name below kSoundFolder.
    std::string soundName;
    /// Seconds between the request and the clip's start.
    float delay = 0.0f;

    void Reflect(engine::Archive& archive);
};

class CharacterSounds : public engine::Component {
  public:
    static constexpr int kHoldFrames = 60;
    static constexpr const char* kSoundFolder = "Sounds/character_sounds/";

    /// In authored order; several entries may share a name.
    std::vector<CharacterSoundInfo> soundInformation;
    /// Frame number of the last accepted request per animation name; only grows.
    std::map<std::string, int> timeForPlayback;
    /// The one source this customer speaks through, made when the component is enabled.
    engine::Ref<engine::AudioSource> soundSource;

    /// Voices `animationName`: stops the voice that is sounding and drops a delayed one still
    /// waiting. A name without entries is held off all the same.
    void PlaySoundForAnimation(const std::string& animationName);
    /// The resource at `clipName` through the shared sound player (for authored events).
    void PlaySound(const std::string& clipName);
    /// Waits the entry's delay, then plays its clip; a missing clip plays nothing.
    engine::Routine playSoundInfo(CharacterSoundInfo soundInfo);

    ENGINE_COMPONENT_NAME(CharacterSounds)
    void Reflect(engine::Archive& archive) override;

  protected:
    void OnEnable() override;
    bool wantsUpdates() const override { return false; }

  private:
    /// Null when none of the entries has that name.
    const CharacterSoundInfo* DrawEntry(const std::string& animationName) const;

    engine::RoutineHandle _delayedPlay;
};

}  // namespace salon
