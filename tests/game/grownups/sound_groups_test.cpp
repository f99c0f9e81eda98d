// Each of the game's sounds is in the group whose grown-ups' switch silences it: the customer's
// voice with the voices, the start screen's music and the radio with the music, and any other
// source with the effects.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/audio/ambient_music.h"
#include "game/audio/sound_group.h"
#include "game/characters/character_sounds.h"
#include "game/surroundings/radio.h"

namespace salon {
namespace {

TEST(SoundGroups, VoicesMusicAndTheRadioAreInTheirOwnGroupsAndTheRestAreEffects) {
    engine::Engine eng;
    engine::Audio::Install(eng, engine::AudioDeviceKind::Null);

    auto* voice = engine::GameObject::Create("Anton_Sounds")->AddComponent<CharacterSounds>();
    ASSERT_TRUE(voice->soundSource);
    EXPECT_EQ(voice->soundSource->group, kSoundGroupVoices);

    auto* music = engine::GameObject::Create("FadeInStartScene")->AddComponent<AmbientMusic>();
    music->PlayAmbient();
    ASSERT_TRUE(music->jingle);
    EXPECT_EQ(music->jingle->group, kSoundGroupMusic);

    engine::GameObject* radio = engine::GameObject::Create("Radio");
    auto* song = radio->AddComponent<engine::AudioSource>();
    EXPECT_EQ(song->group, kSoundGroupEffects) << "a source nobody put in a group";
    radio->AddComponent<Radio>();
    EXPECT_EQ(song->group, kSoundGroupMusic);
}

}  // namespace
}  // namespace salon
