#pragma once
// Setting up sound and the game's handles on it: which device plays, and the master volume
// (the game sets it to 0 when sound is switched off and fades it with the screen) and the
// volumes of the sound groups (the grown-ups' switches and volume).
#include "engine/audio/audio_device.h"

namespace engine {

class Engine;

enum class AudioDeviceKind {
    Null,  ///< tests and --headless: no output, playback follows the engine clock
    Sdl,   ///< the sound card (or SDL's dummy driver)
};

class Audio {
  public:
    /// Adds the device to `engine` and registers the clip loaders. An SDL device that cannot
    /// open falls back to the null device with a warning, so clips still end. When `engine`
    /// already has a device, that one is kept and returned.
    static AudioDevice& Install(Engine& engine, AudioDeviceKind kind);
    /// The current engine's device; a null device is installed on first use when none was,
    /// so sources behave the same in every test.
    static AudioDevice& device();

    /// Scales every source. 1 by default; values below 0 are silent, above 1 act as 1.
    static void SetMasterVolume(float volume);
    static float masterVolume();
    /// The volume of one sound group (see AudioMixer), multiplied with the master volume, so
    /// a fade of the master never undoes a group turned down. 1 by default.
    static void SetGroupVolume(int group, float volume);
    static float groupVolume(int group);
};

}  // namespace engine
