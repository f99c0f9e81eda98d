/*
 * Plays short effects through a pool of sources on one scene object, owned by a process-wide
 * instance. A play request first makes sure that the holder exists and is active, then hands the
 * clip path to the pool. The unique variants ask the pool beforehand whether a matching clip name
 * is sounding.
 */
#include "game/audio/sound_manager.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace salon {

namespace {
std::unique_ptr<SoundManager>& instanceSlot() {
    static std::unique_ptr<SoundManager> instance;
    return instance;
}
}  // namespace

SoundManager& SoundManager::SharedInstance() {
    auto& slot = instanceSlot();
    // The constructor is private, so std::make_unique could not call it.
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
    // Filling the pool together with the holder keeps its references on sources of the live
    // object.
    _reusableAudioSources.Fill(*holder);
    return holder;
}

bool SoundManager::EnsureHolder() {
    engine::GameObject* holder = soundManagerHolder();
    if (!holder) return false;
    if (!holder->activeSelf()) holder->SetActive(true);
    return true;
}

void SoundManager::PlaySoundClip(const std::string& clipName) {
    if (EnsureHolder()) _reusableAudioSources.Play(clipName);
}

void SoundManager::PlayUniqueSoundClip(const std::string& clipNameWithPath) {
    if (!EnsureHolder()) return;
    // The pool compares bare clip names, so "Sounds/customer_enters" is looked up as
    // "customer_enters"; a path without a slash is used whole.
    const auto slash = clipNameWithPath.find_last_of('/');
    const std::string name =
        slash == std::string::npos ? clipNameWithPath : clipNameWithPath.substr(slash + 1);
    if (_reusableAudioSources.IsSounding(name)) {
        engine::Log::Warning("already playing " + name);
        return;
    }
    PlaySoundClip(clipNameWithPath);
}

void SoundManager::PlayUniqueSoundClipInGroup(const std::vector<std::string>& soundNames,
                                              const std::string& pathPrefix) {
    if (!EnsureHolder() || soundNames.empty()) return;
    // The names are compared without pathPrefix, so they must match the clips' own names.
    for (const std::string& name : soundNames)
        if (_reusableAudioSources.IsSounding(name)) return;
    // Range has to leave out its upper bound here: three names give index 0, 1 or 2.
    const int index = engine::Random::Current().Range(0, static_cast<int>(soundNames.size()));
    PlaySoundClip(pathPrefix + soundNames[index]);
}

}  // namespace salon
