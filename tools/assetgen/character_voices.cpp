/*
 * Sings a fixed table of phrases at one customer's pitch and writes each as a sound clip, then
 * writes a sound set that ties animations to those clips. Pitch alone decides timbre and tempo, so
 * two customers with equal pitch sound alike. Clips and sound set meet only through names built
 * from the same lowercase prefix and the phrase name.
 */
#include "character_voices.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "sound_clip_writer.h"

namespace assetgen {
namespace {

// A syllable of a phrase, pitches as multiples of the customer's voice pitch.
struct Note {
    // Times are in seconds before the tempo is applied; Speak stretches both by the same factor,
    // so the rhythm of a phrase is kept.
    float start, seconds;
    float fromPitch, toPitch;
    char fromVowel, toVowel;
    char onset = ' ';
};

struct Phrase {
    const char* name;
    std::vector<Note> notes;
};

// Built once on the first call and shared by every customer, so the returned reference stays
// valid.
const std::vector<Phrase>& Phrases() {
    static const std::vector<Phrase> phrases = {
        {"hello", {{0.0f, 0.16f, 1.0f, 1.1f, 'e', 'e', 'h'}, {0.19f, 0.3f, 1.2f, 0.9f, 'o', 'u'}}},
        {"yay", {{0.0f, 0.38f, 1.1f, 1.5f, 'i', 'a'}}},
        {"giggle",
         {{0.0f, 0.09f, 1.6f, 1.35f, 'i', 'i', 'h'},
          {0.13f, 0.09f, 1.55f, 1.3f, 'i', 'i', 'h'},
          {0.26f, 0.09f, 1.5f, 1.25f, 'i', 'e', 'h'},
          {0.39f, 0.13f, 1.6f, 1.2f, 'i', 'e', 'h'}}},
        {"hmm", {{0.0f, 0.42f, 1.0f, 1.15f, 'm', 'm', 'h'}}},
        {"ooh", {{0.0f, 0.5f, 1.3f, 0.9f, 'o', 'u'}}},
        {"ahh", {{0.0f, 0.45f, 1.2f, 0.95f, 'a', 'a', 'h'}}},
        {"wow", {{0.0f, 0.3f, 0.9f, 1.3f, 'u', 'a'}, {0.28f, 0.18f, 1.3f, 1.0f, 'a', 'u'}}},
        {"eek", {{0.0f, 0.25f, 1.8f, 2.0f, 'i', 'i'}}},
        {"mm", {{0.0f, 0.22f, 1.0f, 0.95f, 'm', 'm'}}},
    };
    return phrases;
}

// Which animations speak, with which phrases, after how long. A blink only hums, and
// quietly: it comes every few seconds.
struct Line {
    const char* animation;
    const char* phrase;
    float delay;
};
// An animation may have several rows, and each becomes an entry of its own. The phrase must be a
// name from Phrases(): the sound name is joined from it without a check, so a misspelt one would
// point to a clip that is not written here.
constexpr Line kLines[] = {
    {"enter", "hello", 0.4f},
    {"enter", "yay", 0.4f},
    {"blink", "mm", 0.0f},
    {"reaction1", "giggle", 0.1f},
    {"reaction1", "hmm", 0.1f},
    {"razor_start", "ooh", 0.0f},
    {"shower_start", "ahh", 0.0f},
    {"shower_start", "ooh", 0.0f},
    {"style_start", "wow", 0.0f},
    {"style_start", "yay", 0.0f},
    {"face_spray_start", "eek", 0.0f},
};

// How far value lies on the way from one end to the other, held to 0..1. The ends may run
// downwards: 220 between 260 and 180 gives -40 / -80 = 0.5. They must differ, or this divides by
// zero.
float Between(float value, float from, float to) {
    return std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

// The voice follows from its pitch: a higher voice is a smaller person (higher formants,
// airier, livelier, quicker), a low one a grown man with a gravelly undertone.
Timbre TimbreOf(float pitch) {
    // At a pitch of 300 the breath is still at its floor of 0.05, the growl is 0 because it fades
    // out at 260, and the vibrato is 0.025 deep at 6.5 Hz.
    Timbre t;
    t.formantScale = std::pow(pitch / 180.0f, 0.35f);
    t.breath = 0.05f + 0.2f * Between(pitch, 300.0f, 400.0f);
    t.growl = 0.35f * Between(pitch, 260.0f, 180.0f);
    t.vibrato = 0.015f + 0.02f * Between(pitch, 200.0f, 400.0f);
    t.vibratoHz = 5.0f + pitch / 200.0f;
    return t;
}

// A factor on durations, not on speed: 1 at a pitch of 300, about 1.23 at 150, and below 1 for
// higher voices. The pitch must be above zero.
float TempoOf(float pitch) {
    return std::pow(300.0f / pitch, 0.3f);
}

std::string Lowercase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

Sound Speak(const Phrase& phrase, float pitch) {
    const Timbre timbre = TimbreOf(pitch);
    const float tempo = TempoOf(pitch);
    // The length is needed before any voice is added, and notes may overlap, so it is the latest
    // end rather than a sum: "wow" lasts max(0.30, 0.46) = 0.46 seconds before tempo.
    float end = 0.0f;
    for (const Note& n : phrase.notes) end = std::max(end, tempo * (n.start + n.seconds));
    Sound sound(end);
    for (const Note& n : phrase.notes)
        sound.AddVoice({tempo * n.start, tempo * n.seconds, pitch * n.fromPitch, pitch * n.toPitch,
                        n.fromVowel, n.toVowel, n.onset},
                       timbre, 1.0f);
    return sound;
}

}  // namespace

void WriteCharacterVoice(const CustomerLook& look, AssetWriter& out) {
    const std::string prefix = Lowercase(look.name) + "_";
    for (const Phrase& phrase : Phrases())
        WriteSoundClip(out, "Sounds/character_sounds/" + prefix + phrase.name,
                       Speak(phrase, look.voicePitch));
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
