/*
 * Opens SDL's default output and feeds it from the mixer. SDL calls Pull on its audio thread with
 * a buffer, and Mix fills it.
 */
#include "engine/audio/sdl_audio_device.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {

// The device closes before its subsystem quits. The subsystem may be running without a device, if
// Open failed half way.
SdlAudioDevice::~SdlAudioDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
    if (device_) return true;
    if (!subsystemStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("sound is off: SDL audio did not start: ") + SDL_GetError());
            return false;
        }
        // Remembered across a failed device open, so a retry doesn't start the subsystem twice.
        subsystemStarted_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::kChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioDevice::Pull;
    want.userdata = this;
    // No allowed changes: SDL converts to whatever the hardware takes, the mixer stays simple.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &obtained_, 0);
    if (!device_) {
        Log::Warning(std::string("sound is off: no audio device: ") + SDL_GetError());
        return false;
    }
    // SDL opens devices paused; pulls begin here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::Pull(void* self, Uint8* stream, int bytes) {
    // SDL counts bytes: 4096 are 512 frames of two 4-byte floats.
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioClip::kChannels);
    static_cast<SdlAudioDevice*>(self)->mixer().Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
