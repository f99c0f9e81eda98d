/*
 * Installs one audio device per engine and passes volume calls on to its mixer. Every volume call
 * goes through device(), which installs a null device when there is none, and Install keeps
 * whatever device it finds. To get SDL output, Install must therefore run before the first volume
 * call.
 */
#include "engine/audio/audio.h"

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

AudioDevice& Audio::Install(Engine& engine, AudioDeviceKind kind) {
    RegisterAudioLoaders();
    if (AudioDevice* existing = engine.GetModule<AudioDevice>()) {
        Log::Warning("audio device already installed; keeping it");
        return *existing;
    }
    std::unique_ptr<AudioDevice> device;
    if (kind == AudioDeviceKind::Sdl) {
        auto sdl = std::make_unique<SdlAudioDevice>();
        // Ownership moves only once Open succeeds; otherwise device stays null and the null device
        // below takes its place.
        if (sdl->Open()) device = std::move(sdl);
    }
    if (!device) device = std::make_unique<NullAudioDevice>();
    return static_cast<AudioDevice&>(*engine.AddModule(std::move(device)));
}

AudioDevice& Audio::device() {
    Engine& engine = Engine::Current();
    if (AudioDevice* device = engine.GetModule<AudioDevice>()) return *device;
    return Install(engine, AudioDeviceKind::Null);
}

void Audio::SetMasterVolume(float volume) {
    device().mixer().SetMasterVolume(volume);
}

float Audio::masterVolume() {
    return device().mixer().masterVolume();
}

void Audio::SetGroupVolume(int group, float volume) {
    device().mixer().SetGroupVolume(group, volume);
}

float Audio::groupVolume(int group) {
    return device().mixer().groupVolume(group);
}

}  // namespace engine
