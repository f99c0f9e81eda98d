// WAV sounds, decoded and brought to the mixer's format as Resources::Load<AudioClip> does.
#include "engine/audio/audio_clip.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::InputFile file(".wav");
    engine::LogCapture quiet;
    engine::AudioClip::Load(file.Write(data, size));
    return 0;
}
