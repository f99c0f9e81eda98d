/*
 * Spreads one-shot sounds over a fixed set of sources on one object, so a new sound does not cut
 * off one still playing.
 */
#include "game/audio/audio_source_pool.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"

namespace salon {

void AudioSourcePool::Fill(engine::GameObject& holder) {
    // Drops the references only; the old sources are not destroyed here.
    _sources.clear();
    for (int i = 0; i < kSize; ++i)
        _sources.emplace_back(holder.AddComponent<engine::AudioSource>());
}

void AudioSourcePool::Play(const std::string& clipPath) {
    for (const auto& source : _sources) {
        // References whose source is gone are passed over just like busy sources.
        if (!source || source->isPlaying()) continue;
        source->SetClip(engine::Resources::LoadIfExists<engine::AudioClip>(clipPath));
        source->Play();
        return;
    }
}

bool AudioSourcePool::IsSounding(const std::string& clipName) const {
    for (const auto& source : _sources)
        if (source && source->isPlaying() && source->clip() && source->clip()->name() == clipName)
            return true;
    return false;
}

}  // namespace salon
