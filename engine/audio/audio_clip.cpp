/*
 * Turns sound files or raw samples into clips in the mixer's one format. Load reads the bytes,
 * picks a decoder by file ending and hands the result to FromSamples, which checks format and
 * length before ToMixerFormat converts it. A file that decodes well can therefore still be refused
 * there, and each refusal logs a warning and returns null.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/ogg_file.h"
#include "engine/audio/wav_file.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

// One channel of frame `i`, as stereo: mono feeds both sides.
float ChannelOf(std::span<const float> in, int channels, std::size_t frame, int side) {
    return in[frame * channels + (channels == 1 ? 0 : side)];
}

// Divides by channels and by a step made from frequency, so both must be above zero; FromSamples
// checks them first. Samples that do not fill a last whole frame are dropped.
std::vector<float> ToMixerFormat(std::span<const float> in, int channels, int frequency) {
    const std::size_t inFrames = in.size() / channels;
    std::vector<float> out;
    if (inFrames == 0) return out;
    if (frequency == AudioClip::kFrequency) {
        out.resize(inFrames * 2);
        for (std::size_t f = 0; f < inFrames; ++f)
            for (int side = 0; side < 2; ++side)
                out[f * 2 + side] = ChannelOf(in, channels, f, side);
        return out;
    }
    // Input frames per output frame: at 22050 Hz step is 0.5, so 100 frames become 200, and output
    // frame 3 sits at 1.5, halfway between input frames 1 and 2.
    const double step = static_cast<double>(frequency) / AudioClip::kFrequency;
    const auto outFrames = static_cast<std::size_t>(std::llround(inFrames / step));
    out.resize(outFrames * 2);
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double pos = f * step;
        const auto i0 = std::min(static_cast<std::size_t>(pos), inFrames - 1);
        // The last output frames can fall beyond the last input frame, as at 99.5 with 100 frames;
        // both indices are then 99 and the last sample is held.
        const std::size_t i1 = std::min(i0 + 1, inFrames - 1);
        const auto frac = static_cast<float>(pos - static_cast<double>(i0));
        for (int side = 0; side < 2; ++side) {
            const float a = ChannelOf(in, channels, i0, side);
            const float b = ChannelOf(in, channels, i1, side);
            out[f * 2 + side] = a + (b - a) * frac;
        }
    }
    return out;
}

std::string LowerEnding(const std::filesystem::path& file) {
    std::string ending = file.extension().string();
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the unsigned char.
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name,
                                                  std::span<const float> interleaved, int channels,
                                                  int frequency) {
    if ((channels != 1 && channels != 2) || frequency < PcmSound::kMinFrequency ||
        frequency > PcmSound::kMaxFrequency) {
        Log::Warning("audio clip " + name + ": unsupported format (" + std::to_string(channels) +
                     " channels at " + std::to_string(frequency) + " Hz; 1 or 2 channels at " +
                     std::to_string(PcmSound::kMinFrequency) + ".." +
                     std::to_string(PcmSound::kMaxFrequency) + " Hz)");
        return nullptr;
    }
    // The first division turns values into frames, the second frames into whole seconds: 176400
    // stereo values at 44100 Hz are 88200 frames, or 2 s. It has to follow the check above, which
    // rules out a zero divisor for channels.
    if (interleaved.size() / channels / frequency > PcmSound::kMaxSeconds) {
        Log::Warning("audio clip " + name + ": longer than " +
                     std::to_string(PcmSound::kMaxSeconds) + " s");
        return nullptr;
    }
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), ToMixerFormat(interleaved, channels, frequency)));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    auto bytes = ReadFileBytes(file);
    if (!bytes) {
        Log::Warning("audio clip " + file.string() + ": cannot read the file");
        return nullptr;
    }
    std::string error;
    std::optional<PcmSound> sound;
    // Lower case lets ".WAV" match too. An unknown ending leaves sound empty and ends in the same
    // warning as a failed decode.
    const std::string ending = LowerEnding(file);
    if (ending == ".wav")
        sound = wav_file::Decode(*bytes, error);
    else if (ending == ".ogg")
        sound = ogg_file::Decode(*bytes, error);
    else
        error = "unknown file ending";
    if (!sound) {
        Log::Warning("audio clip " + file.string() + ": " + error);
        return nullptr;
    }
    return FromSamples(file.stem().string(), sound->samples, sound->channels, sound->frequency);
}

void RegisterAudioLoaders() {
    Resources::RegisterLoader<AudioClip>({".wav", ".ogg"}, &AudioClip::Load);
}

}  // namespace engine
