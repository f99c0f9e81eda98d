#include "game/audio/sound_manager.h"

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"

namespace salon {

namespace {
std::unique_ptr<SoundManager>& instanceSlot() {
    static std::unique_ptr<SoundManager> instance;
    return instance;
}
}  // namespace

SoundManager& SoundManager::SharedInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new SoundManager());
    return *slot;
}

void SoundManager::ResetForTests() {
    instanceSlot().reset();
}

engine::GameObject* SoundManager::soundManagerHolder() {
    if (_soundManagerHolder) return _soundManagerHolder.get();
    if (!engine::Engine::HasCurrent()) return nullptr;
    engine::GameObject* holder = engine::GameObject::Create("SoundManager");
    _soundManagerHolder = holder;
    _reusableAudioSources.clear();
    for (int i = 0; i < kPooledSources; ++i)
        _reusableAudioSources.emplace_back(holder->AddComponent<engine::AudioSource>());
    return holder;
}

bool SoundManager::EnsureHolder() {
    engine::GameObject* holder = soundManagerHolder();
    if (!holder) return false;
    if (!holder->activeSelf()) holder->SetActive(true);
    return true;
}

bool SoundManager::IsSounding(const std::string& clipName) const {
    for (const auto& source : _reusableAudioSources)
        if (source && source->isPlaying() && source->clip() && source->clip()->name() == clipName)
            return true;
    return false;
}

void SoundManager::PlaySoundClip(const std::string& clipName) {
    if (!EnsureHolder()) return;
    for (const auto& source : _reusableAudioSources) {
        if (!source || source->isPlaying()) continue;
        source->SetClip(engine::Resources::LoadIfExists<engine::AudioClip>(clipName));
        source->Play();
        return;
    }
}

void SoundManager::PlayUniqueSoundClip(const std::string& clipNameWithPath) {
    if (!EnsureHolder()) return;
    const auto slash = clipNameWithPath.find_last_of('/');
    const std::string name =
        slash == std::string::npos ? clipNameWithPath : clipNameWithPath.substr(slash + 1);
    if (IsSounding(name)) {
        engine::Log::Warning("already playing " + name);
        return;
    }
    PlaySoundClip(clipNameWithPath);
}

void SoundManager::PlayUniqueSoundClipInGroup(const std::vector<std::string>& soundNames,
                                              const std::string& pathPrefix) {
    if (!EnsureHolder() || soundNames.empty()) return;
    for (const std::string& name : soundNames)
        if (IsSounding(name)) return;
    const int index = engine::Random::Current().Range(0, static_cast<int>(soundNames.size()));
    PlaySoundClip(pathPrefix + soundNames[index]);
}

}  // namespace salon
