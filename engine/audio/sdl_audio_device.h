#pragma once
// The sound card through SDL: 44100 Hz stereo float (SDL converts if the hardware wants
// otherwise), pulled from the mixer on SDL's audio thread. Playback moves with what the card
// has consumed; sources see it at the start of the next frame. Works with
// SDL_AUDIODRIVER=dummy, which consumes at the real rate without a sound card.
#include <SDL2/SDL_audio.h>

#include "engine/audio/audio_device.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
  public:
    /// Frames per pull; about 12 ms, short enough that a tap sounds at once.
    static constexpr int kBufferFrames = 512;

    SdlAudioDevice() = default;
    /// Closes the device (the callback is no longer running once this returns).
    ~SdlAudioDevice() override;

    /// Opens the default output and starts pulling. False, with a warning, when SDL has no
    /// usable audio driver or device; the device then stays silent and still.
    bool Open();
    bool isOpen() const { return device_ != 0; }
    /// Holds (true) or resumes the pulls, as when the app is minimized.
    void SetPaused(bool paused);
    /// The format SDL granted (valid while open).
    const SDL_AudioSpec& obtained() const { return obtained_; }

  private:
    static void Pull(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec obtained_{};
    bool subsystemStarted_ = false;
};

}  // namespace engine
