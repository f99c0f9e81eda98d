#include "character_voices.h"

#include <cctype>
#include <vector>

#include "sound_synth.h"
#include "wav_writer.h"

namespace assetgen {
namespace {

struct Syllable {
    float start, seconds;
    float fromPitch, toPitch;  // times the customer's voice pitch
    char fromVowel, toVowel;
};

struct Phrase {
    const char* name;
    std::vector<Syllable> syllables;
};

const std::vector<Phrase>& Phrases() {
    static const std::vector<Phrase> phrases = {
        {"hello", {{0.0f, 0.16f, 1.0f, 1.1f, 'e', 'e'}, {0.2f, 0.3f, 1.2f, 0.9f, 'o', 'u'}}},
        {"yay", {{0.0f, 0.35f, 1.1f, 1.5f, 'e', 'a'}}},
        {"giggle",
         {{0.0f, 0.09f, 1.4f, 1.45f, 'i', 'i'},
          {0.13f, 0.09f, 1.5f, 1.55f, 'i', 'i'},
          {0.26f, 0.09f, 1.45f, 1.5f, 'i', 'e'},
          {0.39f, 0.12f, 1.6f, 1.4f, 'i', 'e'}}},
        {"hmm", {{0.0f, 0.4f, 1.0f, 1.12f, 'm', 'm'}}},
        {"ooh", {{0.0f, 0.5f, 1.3f, 0.9f, 'o', 'u'}}},
        {"ahh", {{0.0f, 0.45f, 1.1f, 1.3f, 'a', 'a'}}},
        {"wow", {{0.0f, 0.32f, 0.9f, 1.3f, 'u', 'a'}, {0.3f, 0.16f, 1.3f, 1.0f, 'a', 'u'}}},
        {"eek", {{0.0f, 0.25f, 1.8f, 2.0f, 'i', 'i'}}},
    };
    return phrases;
}

// Which animations speak, with which phrases, after how long.
struct Line {
    const char* animation;
    const char* phrase;
    float delay;
};
constexpr Line kLines[] = {
    {"enter", "hello", 0.4f},          {"enter", "yay", 0.4f},       {"reaction1", "giggle", 0.1f},
    {"reaction1", "hmm", 0.1f},        {"razor_start", "ooh", 0.0f}, {"shower_start", "ahh", 0.0f},
    {"shower_start", "ooh", 0.0f},     {"style_start", "wow", 0.0f}, {"style_start", "yay", 0.0f},
    {"face_spray_start", "eek", 0.0f},
};

std::string Lowercase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void WriteCharacterVoice(const CustomerLook& look, AssetWriter& out) {
    const std::string prefix = Lowercase(look.name) + "_";
    for (const Phrase& phrase : Phrases()) {
        float end = 0.0f;
        for (const Syllable& s : phrase.syllables) end = std::max(end, s.start + s.seconds);
        Sound sound(end + 0.05f);
        for (const Syllable& s : phrase.syllables)
            sound.AddVoice(s.start, s.seconds, look.voicePitch * s.fromPitch,
                           look.voicePitch * s.toPitch, s.fromVowel, s.toVowel, 1.0f);
        sound.Normalize(0.7f);
        out.Bytes("Sounds/character_sounds/" + prefix + phrase.name + ".wav",
                  EncodeWav16(sound.samples(), kSoundRate));
    }
    nlohmann::json entries = nlohmann::json::array();
    for (const Line& line : kLines)
        entries.push_back({{"animationName", line.animation},
                           {"soundName", prefix + line.phrase},
                           {"delay", Rounded(line.delay)}});
    const nlohmann::json root = {{"name", look.name + "_Sounds"},
                                 {"components",
                                  {{{"type", "CharacterSounds"},
                                    {"enabled", true},
                                    {"fields", {{"soundInformation", entries}}}}}}};
    out.Json("Characters/" + look.name + "_Sounds.json", {{"root", root}}, 1);
}

}  // namespace assetgen
