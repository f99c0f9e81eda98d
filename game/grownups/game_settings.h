#pragma once
// The game's own settings in settings.json (engine::Settings), each with its default and the
// values it may take. A stored value of the wrong kind or out of range (a volume of "loud" or
// 7) is logged when it is read and replaced in memory by the default, which the next save
// writes; a missing one reads as the default without a word. Keys the table does not know are
// left alone and saved as they were. Main thread.
//
//   if (GameSettings::GetSwitch(GameSettings::kMusic)) ...
//   GameSettings::SetVolume(0.5f);   // heard at once
//   GameSettings::Save();
#include <span>
#include <string_view>

#include "game/audio/sound_group.h"

namespace salon {

class GameSettings {
  public:
    enum class Kind {
        kSwitch,    ///< the integer 0 or 1
        kFraction,  ///< a number from 0 to 1
        kLanguage,  ///< "zh" or "en"; none until the first start picks one for the channel
    };
    struct Rule {
        const char* key;
        Kind kind;
        float defaultValue;  // of a switch or a fraction
    };

    static constexpr const char* kSoundEnabled = "sound_enabled";
    static constexpr const char* kEffects = "sound_effects";
    static constexpr const char* kVoices = "sound_voices";
    static constexpr const char* kMusic = "sound_music";
    static constexpr const char* kVolume = "volume";
    static constexpr const char* kLanguage = "lang";
    static constexpr const char* kSaveSnapshots = "save_snapshots_enabled";
    static constexpr const char* kFirstShowTip = "FirstShowTip";

    static std::span<const Rule> Rules();

    /// Reads every setting of the table, so that bad values are reported (and replaced) when
    /// the run starts rather than when first needed.
    static void CheckAll();

    /// A switch of the table; its default for a key of another kind or none of the table.
    static bool GetSwitch(std::string_view key);
    static float GetVolume();

    /// These store and apply the sound at once; Save writes them.
    static void SetSwitch(std::string_view key, bool on);
    /// Clamped to 0..1.
    static void SetVolume(float volume);
    static bool Save();

    /// The switch that silences a sound group.
    static const char* SwitchOf(SoundGroup group);
    /// Each group's volume in the mixer: the grown-ups' volume when its switch is on, else 0.
    /// The fades of the screen move the master volume, which multiplies with these.
    static void ApplySound();
    /// The run starts: CheckAll, then ApplySound.
    static void StartRun();
};

}  // namespace salon
