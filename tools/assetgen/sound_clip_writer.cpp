#include "sound_clip_writer.h"

#include <cstdio>
#include <string>

#include "sound_clips.h"
#include "wav_writer.h"

namespace assetgen {
namespace {

// Short enough to keep a snip crisp, long enough that no one-shot starts or stops on a click.
constexpr float kFadeIn = 0.002f;
constexpr float kFadeOut = 0.02f;

}  // namespace

bool WriteSoundClip(AssetWriter& out, std::string_view path, Sound sound) {
    const SoundClip* clip = FindSoundClip(path);
    const std::string name(path);
    if (!clip) {
        std::fprintf(stderr, "assetgen: %s is not in the sound clip table (sound_clips.h)\n",
                     name.c_str());
        return false;
    }
    if (clip->loop != sound.loops()) {
        std::fprintf(stderr, "assetgen: %s is listed as a %s but made as a %s\n", name.c_str(),
                     clip->loop ? "loop" : "one-shot", sound.loops() ? "loop" : "one-shot");
        return false;
    }
    if (!sound.loops()) sound.FadeEdges(kFadeIn, kFadeOut);
    sound.Normalize(kSoundPeak * clip->level);
    return out.Bytes(name + ".wav", EncodeWav16(sound.samples(), kSoundRate));
}

}  // namespace assetgen
