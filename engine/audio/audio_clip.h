#pragma once
// A sound asset. Every clip is held as 44100 Hz interleaved stereo float whatever its file
// was, so the mixer only ever adds and scales. Clips are shared (std::shared_ptr) between
// the sources that play them and the resource cache.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

    /// From interleaved samples in -1..1 of 1 or 2 channels (resampled linearly). Null plus a
    /// warning for another channel count, or a rate or length outside PcmSound's limits.
    static std::shared_ptr<AudioClip> FromSamples(std::string name,
                                                  std::span<const float> interleaved, int channels,
                                                  int frequency);
    /// A .wav (PCM 8/16/24/32-bit or float) or .ogg (Vorbis) file, chosen by its ending; the
    /// name is the file name without ending. Null plus a warning when it cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

    /// What the game knows the clip by: its file name without folder and ending, or the name
    /// given to FromSamples.
    const std::string& name() const { return name_; }
    int frequency() const { return kFrequency; }
    int channels() const { return kChannels; }
    /// Length in frames (one sample per channel).
    int samples() const { return static_cast<int>(data_.size() / kChannels); }
    /// Length in seconds.
    float length() const { return static_cast<float>(samples()) / kFrequency; }
    /// Interleaved left/right, samples() * 2 values.
    const std::vector<float>& data() const { return data_; }

  private:
    AudioClip(std::string name, std::vector<float> data)
        : name_(std::move(name)), data_(std::move(data)) {}

    std::string name_;
    std::vector<float> data_;
};

/// Lets Resources::Load<AudioClip> read .wav and .ogg files. Safe to call again (after
/// Resources::Reset, for example).
void RegisterAudioLoaders();

}  // namespace engine
