/*
 * Synthesizes the street's sound clips and maps each figure to the one it answers a tap with. The
 * small builders each return a finished Sound, and WriteStreetSounds stores them under fixed
 * names. Those names are repeated as text elsewhere: the loops in the figures' sound fields, the
 * answers in kGreetings, so a renamed clip must be changed in both places.
 */
#include "street_sounds.h"

#include <algorithm>
#include <vector>

#include "sound_clip_writer.h"
#include "sound_motifs.h"

namespace assetgen {
namespace {

// A hum of the engine's harmonics over a little road noise.
Sound EngineHum(float hz, float rumble, std::uint32_t seed) {
    Sound s = Sound::Loop(1.2f);
    // Each harmonic is weaker in proportion to its number: 55 Hz gives 55, 110, 165 and 220 Hz at
    // 0.4, 0.2, 0.13 and 0.1.
    for (int h = 1; h <= 4; ++h) s.AddHum(hz * static_cast<float>(h), 0.4f / static_cast<float>(h));
    s.AddNoiseBed(400.0f, 0.8f, 0.3f, 0.7f, seed);
    s.Modulate(rumble, 0.25f);
    // Filtering comes last so that it softens the hum and the road noise together.
    s.LowPass(1800.0f);
    return s;
}

// Ring-ring, then the quiet of the wheels until the next ring.
Sound BikeBell() {
    Sound s = Sound::Loop(3.0f);
    AddBell(s, 0.1f, 2350.0f, 0.9f, 0.25f);
    AddBell(s, 0.32f, 2350.0f, 0.8f, 0.35f);
    s.AddNoiseBed(2500.0f, 1.5f, 0.03f, 0.5f, 122);
    return s;
}

// Short horn blasts: both notes of the horn with their buzzy overtones, `blasts` times.
Sound Horn(float lowHz, float highHz, int blasts, float gap, float decay) {
    // The extra 0.3 s lets the last blast die away: two blasts 0.2 s apart start at 0 and 0.2 in a
    // clip of 0.7 s.
    Sound s(gap * static_cast<float>(blasts) + 0.3f);
    for (int b = 0; b < blasts; ++b)
        for (int h = 1; h <= 5; ++h) {
            const float at = gap * static_cast<float>(b), amplitude = 0.5f / static_cast<float>(h);
            s.AddTone(at, lowHz * h, lowHz * h, amplitude, 0.012f, decay);
            s.AddTone(at, highHz * h, highHz * h, 0.8f * amplitude, 0.012f, decay);
        }
    s.LowPass(3200.0f);
    s.FadeEdges(0.004f, 0.05f);
    return s;
}

// The same two strokes as in BikeBell, but starting at once and without the wheel noise, as a
// single answer instead of a loop.
Sound RingRing() {
    Sound s(0.9f);
    AddBell(s, 0.0f, 2350.0f, 0.9f, 0.25f);
    AddBell(s, 0.2f, 2350.0f, 0.8f, 0.35f);
    return s;
}

// A cheerful call in a voice of `timbre`, one syllable after the other.
Sound Call(const std::vector<Syllable>& syllables, const Timbre& timbre) {
    // The clip lasts until the latest syllable ends plus 0.1 s, whatever their order: the dog's
    // second woof runs from 0.26 to 0.4, giving 0.5 s.
    float end = 0.0f;
    for (const Syllable& syllable : syllables)
        end = std::max(end, syllable.start + syllable.seconds);
    Sound s(end + 0.1f);
    for (const Syllable& syllable : syllables) s.AddVoice(syllable, timbre, 0.8f);
    s.FadeEdges(0.01f, 0.06f);
    return s;
}

struct Greeting {
    const char* figure;
    const char* clip;
};

// The first name must equal a StreetFigure's name exactly, the second a clip written by
// WriteStreetSounds, without its folder.
constexpr Greeting kGreetings[] = {
    {"RedCar", "car_honk"},     {"YellowTaxi", "car_honk"},   {"BlueBus", "bus_hoot"},
    {"BellBike", "bike_ring"},  {"WalkerGirl", "hello_girl"}, {"WalkerBoy", "hello_boy"},
    {"WalkerMan", "hello_man"}, {"WalkerDog", "dog_woof"},
};

}  // namespace

void WriteStreetSounds(AssetWriter& out) {
    WriteSoundClip(out, "Sounds/OutdoorSounds/car_loop", EngineHum(55.0f, 6.0f, 120));
    WriteSoundClip(out, "Sounds/OutdoorSounds/bus_loop", EngineHum(38.0f, 4.0f, 121));
    WriteSoundClip(out, "Sounds/OutdoorSounds/bike_bell", BikeBell());
    WriteSoundClip(out, "Sounds/OutdoorSounds/car_honk", Horn(415.0f, 523.0f, 2, 0.2f, 0.08f));
    WriteSoundClip(out, "Sounds/OutdoorSounds/bus_hoot", Horn(196.0f, 247.0f, 2, 0.36f, 0.16f));
    WriteSoundClip(out, "Sounds/OutdoorSounds/bike_ring", RingRing());
    WriteSoundClip(out, "Sounds/OutdoorSounds/hello_girl",
                   Call({{0.0f, 0.32f, 440.0f, 560.0f, 'a', 'i', 'h'}}, {.formantScale = 1.25f}));
    WriteSoundClip(out, "Sounds/OutdoorSounds/hello_boy",
                   Call({{0.0f, 0.3f, 370.0f, 470.0f, 'a', 'i', 'h'}}, {.formantScale = 1.18f}));
    WriteSoundClip(out, "Sounds/OutdoorSounds/hello_man",
                   Call({{0.0f, 0.16f, 150.0f, 170.0f, 'e', 'e', 'h'},
                         {0.16f, 0.3f, 180.0f, 140.0f, 'o', 'u'}},
                        {.formantScale = 1.0f, .breath = 0.12f}));
    WriteSoundClip(out, "Sounds/OutdoorSounds/dog_woof",
                   Call({{0.0f, 0.14f, 520.0f, 330.0f, 'u', 'a', 'h'},
                         {0.26f, 0.14f, 500.0f, 320.0f, 'u', 'a', 'h'}},
                        {.formantScale = 0.9f, .breath = 0.3f, .growl = 0.6f}));
}

std::string GreetingSoundFor(const std::string& name) {
    for (const Greeting& g : kGreetings)
        if (name == g.figure) return std::string("Sounds/OutdoorSounds/") + g.clip;
    // WriteStreetObjects takes the empty result as a sign to leave the figure out of the
    // greetings.
    return {};
}

}  // namespace assetgen
