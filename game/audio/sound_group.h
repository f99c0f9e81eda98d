#pragma once
// The game's names for the mixer's sound groups (engine::AudioSource::group): each can be
// switched off and all follow the grown-ups' volume. A source nobody put in a group is an
// effect.
namespace salon {

enum SoundGroup {
    kSoundGroupEffects = 0,  ///< tools, buttons, the street: everything not below
    kSoundGroupVoices = 1,   ///< the customer's voice
    kSoundGroupMusic = 2,    ///< the start screen's music and the salon radio
};

inline constexpr SoundGroup kSoundGroups[] = {kSoundGroupEffects, kSoundGroupVoices,
                                              kSoundGroupMusic};

}  // namespace salon
