/*
 * Composes three short pieces from note tables and writes each as a sound clip. Times are counted
 * in beats and turned into seconds with kBeat, while pitches are semitone distances from A4 that
 * Note turns into hertz. Small instrument helpers add their tones or noise to a shared Sound, so
 * the parts of a piece simply overlap.
 */
#include "music.h"

#include <cmath>

#include "sound_clip_writer.h"
#include "sound_motifs.h"

namespace assetgen {
namespace {

// Seconds per beat at 112 beats a minute, about 0.536.
constexpr float kBeat = 60.0f / 112.0f;

float Note(int semitonesFromA4) {
    // Equal temperament: 12 semitones double the frequency. 3 gives C5, about 523 Hz, and -9 gives
    // C4, about 262 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

void Marimba(Sound& s, float at, float hz, float amplitude) {
    s.AddTone(at, hz, hz, amplitude, 0.003f, 0.18f);
    // A faint, much shorter tone two octaves up makes the strike.
    s.AddTone(at, hz * 4.0f, hz * 4.0f, amplitude * 0.15f, 0.002f, 0.04f);
}

void Kick(Sound& s, float at) {
    s.AddTone(at, 130.0f, 45.0f, 0.9f, 0.002f, 0.12f);
}
void Snare(Sound& s, float at) {
    s.AddNoiseBurst(at, 1800.0f, 0.8f, 0.7f, 0.001f, 0.08f, 200 + static_cast<int>(at * 100));
    s.AddTone(at, 190.0f, 170.0f, 0.3f, 0.001f, 0.05f);
}
void Hat(Sound& s, float at) {
    s.AddNoiseBurst(at, 3600.0f, 0.7f, 0.25f, 0.001f, 0.02f, 300 + static_cast<int>(at * 100));
}

Sound Jingle() {
    // C major: C5 E5 G5 A5 G5 E5 | F5 A5 C6 ... a rising, happy phrase.
    const int melody[] = {3, 7, 10, 12, 10, 7, 8, 12, 15, 14, 12, 10, 15};
    // In beats, one for each melody note; both tables must keep the 13 entries the loop reads.
    // They add up to 9.5, so the last note starts at beat 7.5 and fits the 12 beats of the clip.
    const float lengths[] = {0.5f, 0.5f, 0.5f, 1.0f, 0.5f, 1.0f, 0.5f,
                             0.5f, 1.0f, 0.5f, 0.5f, 0.5f, 2.0f};
    Sound s(12.0f * kBeat);
    float t = 0.0f;
    for (int i = 0; i < 13; ++i) {
        AddBell(s, t * kBeat, Note(melody[i]), 0.6f, 0.5f);
        t += lengths[i];
    }
    const int chords[] = {-9, -4, -9, -2};  // C, F, C, G under each bar
    for (int bar = 0; bar < 3; ++bar)
        for (int beat = 0; beat < 4; ++beat) {
            const int root = chords[bar] - 12;
            // The bass alternates between the root, an octave below the chord table, and the fifth
            // 7 semitones above it.
            Marimba(s, (bar * 4 + beat) * kBeat, Note(root + (beat % 2 ? 7 : 0)), 0.35f);
        }
    return s;
}

void Drums(Sound& s, int beats) {
    for (int beat = 0; beat < beats; ++beat) {
        const float at = beat * kBeat;
        if (beat % 2 == 0) Kick(s, at);
        if (beat % 2 == 1) Snare(s, at);
        // This hat falls between the beats. The last one comes half a beat before the end, so a
        // loop of whole beats keeps the pulse when it starts again.
        Hat(s, at + kBeat * 0.5f);
        Hat(s, at);
    }
}

Sound DrumLoop() {
    Sound s = Sound::Loop(8.0f * kBeat);
    Drums(s, 8);
    const int bass[] = {-21, -21, -16, -16, -21, -21, -14, -14};  // C3 and F3, then G3
    for (int beat = 0; beat < 8; ++beat) Marimba(s, beat * kBeat, Note(bass[beat]), 0.4f);
    return s;
}

// The radio's song: a bouncy bass, marimba chords and a bell tune over the drums.
Sound RadioSong() {
    Sound s = Sound::Loop(16.0f * kBeat);
    Drums(s, 16);
    const int chords[] = {-9, -4, -2, -9};
    const int tune[] = {3, 7, 10, 7, 8, 12, 10, 8, 10, 14, 12, 10, 7, 10, 3, 3};
    for (int beat = 0; beat < 16; ++beat) {
        // The chord changes every four beats: C, F, G, C. In the first bar the bass plays C3 and
        // G3 in turn, while the line after it adds the major third, E4, between the beats.
        const int root = chords[beat / 4] - 12;
        Marimba(s, beat * kBeat, Note(root + (beat % 2 ? 7 : 0)), 0.35f);
        Marimba(s, (beat + 0.5f) * kBeat, Note(chords[beat / 4] + 4), 0.15f);
        // The last note of each bar is played softer.
        AddBell(s, beat * kBeat, Note(tune[beat]), beat % 4 == 3 ? 0.25f : 0.4f, 0.5f);
    }
    return s;
}

}  // namespace

void WriteMusic(AssetWriter& out) {
    WriteSoundClip(out, "Sounds/radio_music", RadioSong());
    WriteSoundClip(out, "Sounds/qv4_jingle", Jingle());
    WriteSoundClip(out, "Sounds/qv4_drumloop", DrumLoop());
}

}  // namespace assetgen
