#pragma once
// The tools' own sounds, on the scene object "Sounds": pick-up sounds, the loops that run
// while a tool works, and one-off action sounds. Comb, towel, shampoo and razor strokes go
// through the shared SoundManager instead.
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/audio/audio_source_pool.h"

namespace engine {
class AudioSource;
}

namespace salon {

class ToolSounds : public engine::Component {
  public:
    static constexpr int kPooledSources = AudioSourcePool::kSize;

    // Scene sources; which clip each plays and whether it loops is scene data.
    engine::Ref<engine::AudioSource> razor;
    engine::Ref<engine::AudioSource> blowDry;
    engine::Ref<engine::AudioSource> shower;
    engine::Ref<engine::AudioSource> grow;
    engine::Ref<engine::AudioSource> spray;
    engine::Ref<engine::AudioSource> curl;
    engine::Ref<engine::AudioSource> straighten;
    engine::Ref<engine::AudioSource> frizz;
    engine::Ref<engine::AudioSource> shampoo;
    engine::Ref<engine::AudioSource> showerHitsHead;

    /// The clipper's cutting loop ("Sounds/shave_action2"), made at start; the shaver drives it.
    engine::Ref<engine::AudioSource> shaveMachineHitsHair;
    /// Pool for one-shot sounds, made at start.
    AudioSourcePool reusableAudioSources;
    /// One dedicated source per unique sound, made on first use.
    std::map<std::string, engine::Ref<engine::AudioSource>> permanentAudioSources;

    /// The pick-up sound of the current activeTool.
    void DidSelectTool();
    /// "Sounds/" + clipName on an idle pooled source; dropped when all five are busy.
    void PlaySound(const std::string& clipName);
    /// "Sounds/" + clipName on its own source, unless that source is still sounding.
    void PlayUniqueSound(const std::string& clipName);

    void PlayRazor();
    void PlayBlowDry();
    void PlayShower();
    void PlayGrow();
    void PlaySpray();
    /// The heat tools fade their loops in.
    void PlayCurl();
    void PlayStraighten();
    void PlayFrizz();
    /// The lather loop while the shampoo works the hair.
    void PlayShampoo();
    void PlayWaterHitsHeadSound();
    void StopWaterHitsHeadSound();
    /// Motor, shower and growth stop at once; dryer, spray, heat and shampoo fade out.
    void StopAllSounds();

    ENGINE_COMPONENT_NAME(ToolSounds)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
};

}  // namespace salon
