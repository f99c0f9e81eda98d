/*
 * Turns a request that names an animation into one delayed voice clip. A request must pass the
 * frame hold for its name, then one matching entry is drawn, whatever sounds or waits is
 * cancelled, and a routine sleeps out the delay before loading and playing the clip. The source
 * made on enabling is needed when that routine wakes; without one it ends silently.
 */
#include "game/characters/character_sounds.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "game/audio/sound_group.h"
#include "game/audio/sound_manager.h"

namespace salon {

void CharacterSoundInfo::Reflect(engine::Archive& a) {
    a.Field("animationName", animationName);
    a.Field("soundName", soundName);
    a.Field("delay", delay);
}

void CharacterSounds::OnEnable() {
    // Enabled again, the customer keeps the voice it had.
    if (!soundSource) soundSource = gameObject()->AddComponent<engine::AudioSource>();
    if (soundSource) soundSource->group = kSoundGroupVoices;
}

void CharacterSounds::PlaySoundForAnimation(const std::string& animationName) {
    const int frame = static_cast<int>(engine::Time::Current().frameCount());
    // With a hold of 60, a name accepted at frame 100 is refused through frame 159 and accepted at
    // 160. Refused calls leave the stored frame alone, so a caller asking every frame still gets
    // through once per hold.
    if (auto last = timeForPlayback.find(animationName);
        last != timeForPlayback.end() && frame < last->second + kHoldFrames)
        return;
    timeForPlayback[animationName] = frame;

    const CharacterSoundInfo* entry = DrawEntry(animationName);
    if (!entry) return;
    if (soundSource && soundSource->isPlaying()) soundSource->Stop();
    // Stopping the source does not reach a voice still in its delay, so the waiting routine is
    // cancelled separately.
    StopRoutine(_delayedPlay);
    _delayedPlay = StartRoutine(playSoundInfo(*entry));
}

const CharacterSoundInfo* CharacterSounds::DrawEntry(const std::string& animationName) const {
    std::vector<const CharacterSoundInfo*> matches;
    for (const CharacterSoundInfo& info : soundInformation)
        if (info.animationName == animationName) matches.push_back(&info);
    if (matches.empty()) return nullptr;
    if (matches.size() == 1) return matches.front();
    return matches[engine::Random::Current().Range(0, static_cast<int>(matches.size()))];
}

// The entry is taken by value because the routine outlives the call that started it and must not
// depend on the list staying unchanged.
engine::Routine CharacterSounds::playSoundInfo(CharacterSoundInfo soundInfo) {
    co_await engine::WaitForSeconds(soundInfo.delay);
    if (!soundSource) co_return;
    // A voice the set names but the assets lack is silence, without a word in the log.
    soundSource->SetClip(
        engine::Resources::LoadIfExists<engine::AudioClip>(kSoundFolder + soundInfo.soundName));
    soundSource->Play();
}

void CharacterSounds::PlaySound(const std::string& clipName) {
    SoundManager::SharedInstance().PlaySoundClip(clipName);
}

void CharacterSounds::Reflect(engine::Archive& a) {
    a.Field("soundInformation", soundInformation);
    a.Field("soundSource", soundSource);
}

}  // namespace salon
