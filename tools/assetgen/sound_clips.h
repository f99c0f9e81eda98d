/*
 * Ties a clip's name, kind and loudness together in one row, so that lookup and finishing work
 * from a single source. WriteSoundClip starts with FindSoundClip on the caller's path; a null
 * result stops the write, and so does a row whose loop flag differs from that of the Sound it was
 * given. Only then is the row's level used, multiplied by kSoundPeak to give the target for
 * Normalize. A new clip therefore needs its row here before it can be written, and turning a
 * one-shot into a loop means changing both the row and the way the Sound is made.
 */
#pragma once
// Every sound clip assetgen writes, by the resource path the game loads it by (the file is
// the path + ".wav"), with whether it loops and how loud it is. Clips are peak-normalized:
// one-shots to kSoundPeak, so no effect stands out; a loop to its level times kSoundPeak,
// because its scene source plays at volume 1 (the tool-sound fades leave a faded source at
// 1, so a quieter scene volume would not last past the first fade). The content tests read
// this table too.
#include <string_view>

namespace assetgen {

/// The loudest sample of a clip at level 1, about -4.4 dB below full scale.
inline constexpr float kSoundPeak = 0.6f;

// An aggregate filled by position, so the field order is part of the table's format: moving a
// field here means moving its value in every row. `path` and `what` have the same type, so a row
// with those two swapped would still compile, and its clip would then not be found under its path.
// The rows hold views of string literals, which live as long as the program, so nothing here owns
// or frees text.
struct SoundClip {
    // The lookup key, compared whole and case-sensitively. It carries no extension because
    // WriteSoundClip appends ".wav": "Sounds/comb_select" finds its row and is written as
    // "Sounds/comb_select.wav", while asking for the name with the extension finds nothing.
    std::string_view path;
    // Has to equal loops() of the Sound passed to WriteSoundClip, or the write is refused. The
    // kind cannot be changed afterwards by editing this flag alone: a loop's tones and filters are
    // fitted to its length while it is being made, and a one-shot gets edge fades that would leave
    // a dip at each repeat.
    bool loop;
    // Applies to both kinds, since WriteSoundClip multiplies it in without looking at `loop`. The
    // car loop at 0.42 ends with a peak of 0.42 * 0.6 = 0.252, a quiet mm at 0.5 with 0.3, and a
    // row at 1 with 0.6. Zero would scale the clip to silence, and a level above about 1.67 would
    // push the peak past full scale.
    float level;  // peak as a share of kSoundPeak
    // A description for people reading the table; neither the lookup nor the finishing of a clip
    // depends on it, so rewording it leaves the sound unchanged.
    std::string_view what;
};

// Gives the bare bool in the table's second column a readable name. It must keep the sense of
// Sound::loops(), which is true for a sound made by Sound::Loop, because WriteSoundClip compares
// the two directly.
inline constexpr bool kLoop = true;
// Goes with a sound built by the public Sound constructor. WriteSoundClip fades such a clip in
// over 0.002 s and out over 0.02 s before it scales, so the scaling measures the faded samples and
// the peak is still met when the loudest sample lay in one of the edges.
inline constexpr bool kOneShot = false;

// The size comes from the rows, so adding one needs no count to be updated, and there is no end
// marker to keep last. Being inline, the array is one object shared by every source file that
// includes this header, so a pointer from FindSoundClip means the same row everywhere. For the
// lookup, row order matters only with duplicates: the first match is returned, so a second row
// with the same path would never be reached.
inline constexpr SoundClip kSoundClips[] = {
    // Tool strokes and pick-ups, played through the shared sound player or the tool sounds.
    {"Sounds/comb_action_01", kOneShot, 1.0f, "comb stroke: a zip of the teeth"},
    {"Sounds/comb_action_02", kOneShot, 1.0f, "comb stroke, a little higher"},
    {"Sounds/comb_action_03", kOneShot, 1.0f, "comb stroke, longer"},
    {"Sounds/scissors_action", kOneShot, 1.0f, "snip: two blade clicks with a ring"},
    {"Sounds/razor_action_1", kOneShot, 1.0f, "razor scrape: a short buzzy bzzt"},
    {"Sounds/razor_action_2", kOneShot, 1.0f, "razor scrape, higher"},
    {"Sounds/razor_action_3", kOneShot, 1.0f, "razor scrape, brighter"},
    {"Sounds/razor_action_4", kOneShot, 1.0f, "razor scrape, highest"},
    {"Sounds/towel_action_1", kOneShot, 1.0f, "towel rub: a fluffy back-and-forth"},
    {"Sounds/towel_action_2", kOneShot, 1.0f, "towel rub, higher"},
    {"Sounds/towel_action_3", kOneShot, 1.0f, "towel rub, brighter"},
    {"Sounds/shampoo_action1", kOneShot, 1.0f, "shampoo squish with bubbly chirps"},
    {"Sounds/shampoo_action2", kOneShot, 1.0f, "shampoo squish, other chirps"},
    {"Sounds/shampoo_action3", kOneShot, 1.0f, "shampoo squish, higher chirps"},
    {"Sounds/shampoo_bubble_01", kOneShot, 1.0f, "foam bubble pop: a rising plip"},
    {"Sounds/shampoo_bubble_02", kOneShot, 1.0f, "foam bubble pop, higher"},
    {"Sounds/shampoo_bubble_03", kOneShot, 1.0f, "foam bubble pop, higher still"},
    {"Sounds/shampoo_bubble_04", kOneShot, 1.0f, "foam bubble pop, small"},
    {"Sounds/shampoo_bubble_05", kOneShot, 1.0f, "foam bubble pop, smallest"},
    {"Sounds/comb_select", kOneShot, 1.0f, "comb picked up: a two-note blip"},
    {"Sounds/curl_select", kOneShot, 1.0f, "curler picked up: blip and a puff of steam"},
    {"Sounds/straightener_select", kOneShot, 1.0f, "straightener picked up: a clack"},
    {"Sounds/spray_select", kOneShot, 1.0f, "spray or paint can picked: the cap pops open"},
    {"Sounds/shower_select", kOneShot, 1.0f, "shower picked up: a watery bloop"},
    {"Sounds/scissors_select", kOneShot, 1.0f, "scissors picked up: a bright blip"},
    {"Sounds/hairdry_select", kOneShot, 1.0f, "dryer picked up: a blip and a puff"},
    {"Sounds/grow_select", kOneShot, 1.0f, "growth bottle picked up: a sparkle"},
    {"Sounds/frizz_select", kOneShot, 1.0f, "frizzer picked up: a boing"},
    {"Sounds/shave_select", kOneShot, 1.0f, "clipper picked up: a low blip and a brr"},
    {"Sounds/shampoo_select", kOneShot, 1.0f, "shampoo picked up: a squeeze blip"},
    {"Sounds/towel_select", kOneShot, 1.0f, "towel picked up: a soft flump"},
    {"Sounds/razor_select", kOneShot, 1.0f, "razor picked up: a light tick-blip"},
    {"Sounds/customer_enters", kOneShot, 1.0f, "the salon door chime: ding-dong"},
    // Loops of the tool sound sources in the scene, at their mixing level.
    {"Sounds/shave_motor_loop", kLoop, 0.6f, "clipper motor: a soft buzz"},
    {"Sounds/shave_action2", kLoop, 0.8f, "clipper cutting hair: buzz with crunchy chatter"},
    {"Sounds/hairdry_loop", kLoop, 0.6f, "dryer: a warm swirling whoosh with a hum"},
    {"Sounds/shower_loop", kLoop, 0.6f, "shower spray: hiss with droplets"},
    {"Sounds/shower_hits_head_loop", kLoop, 0.5f, "water pattering on the head"},
    {"Sounds/grow_loop", kLoop, 0.7f, "growth: rising twinkles over a shimmer"},
    {"Sounds/spray_loop", kLoop, 0.6f, "spray can: a steady psst"},
    {"Sounds/curl_loop", kLoop, 0.6f, "curler: steam hissing in puffs"},
    {"Sounds/straightener_loop", kLoop, 0.6f, "straightener: a smooth steam hiss"},
    {"Sounds/frizz_loop", kLoop, 0.6f, "frizzer: a fizzy crackle"},
    {"Sounds/shampoo_loop", kLoop, 0.6f, "foam: a squishy bed with bubbles"},
    // The rest of the salon.
    {"Sounds/camera_action", kOneShot, 1.0f, "toy camera: shutter click-clack, flash whine"},
    {"Sounds/photobooth_background_action", kOneShot, 1.0f, "photo background rolls: swoosh"},
    {"Sounds/ui_button_pressed", kOneShot, 1.0f, "button: a soft pop"},
    {"Sounds/ui_startbutton_pressed", kOneShot, 1.0f, "play button: a happy rising run"},
    {"Sounds/parental_gate_refused", kOneShot, 0.7f, "grown-up gate, wrong year: two soft bumps"},
    {"Sounds/button_select", kOneShot, 1.0f, "button: a higher pop"},
    {"Sounds/shower_action3_2", kOneShot, 1.0f, "shower put back: a clunk and drips"},
    {"Sounds/accessories/deco_take_1", kOneShot, 1.0f, "decoration picked: an upward plop"},
    {"Sounds/accessories/deco_take_2", kOneShot, 1.0f, "decoration picked, higher"},
    {"Sounds/accessories/deco_take_3", kOneShot, 1.0f, "decoration picked, highest"},
    {"Sounds/accessories/deco_drop_1", kOneShot, 1.0f, "decoration put on: a thup and sparkle"},
    {"Sounds/accessories/deco_drop_2", kOneShot, 1.0f, "decoration put on, higher"},
    {"Sounds/accessories/deco_drop_3", kOneShot, 1.0f, "decoration put on, highest"},
    {"Sounds/accessories/deco_snap", kOneShot, 0.8f,
     "decoration clipped onto a strand: click-click"},
    {"Sounds/accessories/deco_fall", kOneShot, 0.8f, "decoration falls away: a sliding whistle"},
    {"Sounds/OutdoorSounds/car_loop", kLoop, 0.42f, "a car passing the window: engine hum"},
    {"Sounds/OutdoorSounds/bus_loop", kLoop, 0.45f, "the bus passing: a deeper, slower hum"},
    {"Sounds/OutdoorSounds/bike_bell", kLoop, 0.35f, "a cyclist passing: ring-ring"},
    {"Sounds/OutdoorSounds/car_honk", kOneShot, 0.8f, "a car tapped through the window: beep-beep"},
    {"Sounds/OutdoorSounds/bus_hoot", kOneShot, 0.8f, "the bus tapped: a deep hoo-hoo"},
    {"Sounds/OutdoorSounds/bike_ring", kOneShot, 0.8f, "the cyclist tapped: ring-ring"},
    {"Sounds/OutdoorSounds/hello_girl", kOneShot, 0.9f, "the girl outside tapped: a bright 'hi!'"},
    {"Sounds/OutdoorSounds/hello_boy", kOneShot, 0.9f, "the boy outside tapped: 'hi!'"},
    {"Sounds/OutdoorSounds/hello_man", kOneShot, 0.9f, "the man outside tapped: 'hello'"},
    {"Sounds/OutdoorSounds/dog_woof", kOneShot, 0.9f, "the dog tapped: woof-woof"},
    // Music.
    {"Sounds/qv4_jingle", kOneShot, 1.0f, "start screen tune on bells and marimba"},
    {"Sounds/qv4_drumloop", kLoop, 0.92f, "start screen groove, two bars"},
    {"Sounds/radio_music", kLoop, 0.83f, "the salon radio's song, four bars"},
    // The customers' voices, each at the customer's own pitch and timbre.
    {"Sounds/character_sounds/anton_hello", kOneShot, 1.0f, "Anton: he-llo!"},
    {"Sounds/character_sounds/anton_yay", kOneShot, 1.0f, "Anton: yay!"},
    {"Sounds/character_sounds/anton_giggle", kOneShot, 1.0f, "Anton: hee-hee-hee"},
    {"Sounds/character_sounds/anton_hmm", kOneShot, 1.0f, "Anton: hmm?"},
    {"Sounds/character_sounds/anton_ooh", kOneShot, 1.0f, "Anton: ooh"},
    {"Sounds/character_sounds/anton_ahh", kOneShot, 1.0f, "Anton: ahh"},
    {"Sounds/character_sounds/anton_wow", kOneShot, 1.0f, "Anton: wow!"},
    {"Sounds/character_sounds/anton_eek", kOneShot, 1.0f, "Anton: eek!"},
    {"Sounds/character_sounds/anton_mm", kOneShot, 0.5f, "Anton: a quiet content mm"},
    {"Sounds/character_sounds/bruno_hello", kOneShot, 1.0f, "Bruno: he-llo!"},
    {"Sounds/character_sounds/bruno_yay", kOneShot, 1.0f, "Bruno: yay!"},
    {"Sounds/character_sounds/bruno_giggle", kOneShot, 1.0f, "Bruno: a deep chuckle"},
    {"Sounds/character_sounds/bruno_hmm", kOneShot, 1.0f, "Bruno: hmm?"},
    {"Sounds/character_sounds/bruno_ooh", kOneShot, 1.0f, "Bruno: ooh"},
    {"Sounds/character_sounds/bruno_ahh", kOneShot, 1.0f, "Bruno: ahh"},
    {"Sounds/character_sounds/bruno_wow", kOneShot, 1.0f, "Bruno: wow!"},
    {"Sounds/character_sounds/bruno_eek", kOneShot, 1.0f, "Bruno: eek!"},
    {"Sounds/character_sounds/bruno_mm", kOneShot, 0.5f, "Bruno: a quiet content mm"},
    {"Sounds/character_sounds/mia_hello", kOneShot, 1.0f, "Mia: he-llo!"},
    {"Sounds/character_sounds/mia_yay", kOneShot, 1.0f, "Mia: yay!"},
    {"Sounds/character_sounds/mia_giggle", kOneShot, 1.0f, "Mia: hee-hee-hee"},
    {"Sounds/character_sounds/mia_hmm", kOneShot, 1.0f, "Mia: hmm?"},
    {"Sounds/character_sounds/mia_ooh", kOneShot, 1.0f, "Mia: ooh"},
    {"Sounds/character_sounds/mia_ahh", kOneShot, 1.0f, "Mia: ahh"},
    {"Sounds/character_sounds/mia_wow", kOneShot, 1.0f, "Mia: wow!"},
    {"Sounds/character_sounds/mia_eek", kOneShot, 1.0f, "Mia: eek!"},
    {"Sounds/character_sounds/mia_mm", kOneShot, 0.5f, "Mia: a quiet content mm"},
    {"Sounds/character_sounds/zuri_hello", kOneShot, 1.0f, "Zuri: he-llo!"},
    {"Sounds/character_sounds/zuri_yay", kOneShot, 1.0f, "Zuri: yay!"},
    {"Sounds/character_sounds/zuri_giggle", kOneShot, 1.0f, "Zuri: hee-hee-hee"},
    {"Sounds/character_sounds/zuri_hmm", kOneShot, 1.0f, "Zuri: hmm?"},
    {"Sounds/character_sounds/zuri_ooh", kOneShot, 1.0f, "Zuri: ooh"},
    {"Sounds/character_sounds/zuri_ahh", kOneShot, 1.0f, "Zuri: ahh"},
    {"Sounds/character_sounds/zuri_wow", kOneShot, 1.0f, "Zuri: wow!"},
    {"Sounds/character_sounds/zuri_eek", kOneShot, 1.0f, "Zuri: eek!"},
    {"Sounds/character_sounds/zuri_mm", kOneShot, 0.5f, "Zuri: a quiet content mm"},
    {"Sounds/character_sounds/rosa_hello", kOneShot, 1.0f, "Rosa: he-llo!"},
    {"Sounds/character_sounds/rosa_yay", kOneShot, 1.0f, "Rosa: yay!"},
    {"Sounds/character_sounds/rosa_giggle", kOneShot, 1.0f, "Rosa: a bright laugh"},
    {"Sounds/character_sounds/rosa_hmm", kOneShot, 1.0f, "Rosa: hmm?"},
    {"Sounds/character_sounds/rosa_ooh", kOneShot, 1.0f, "Rosa: ooh"},
    {"Sounds/character_sounds/rosa_ahh", kOneShot, 1.0f, "Rosa: ahh"},
    {"Sounds/character_sounds/rosa_wow", kOneShot, 1.0f, "Rosa: wow!"},
    {"Sounds/character_sounds/rosa_eek", kOneShot, 1.0f, "Rosa: eek!"},
    {"Sounds/character_sounds/rosa_mm", kOneShot, 0.5f, "Rosa: a quiet content mm"},
    {"Sounds/character_sounds/kenji_hello", kOneShot, 1.0f, "Kenji: he-llo!"},
    {"Sounds/character_sounds/kenji_yay", kOneShot, 1.0f, "Kenji: yay!"},
    {"Sounds/character_sounds/kenji_giggle", kOneShot, 1.0f, "Kenji: heh-heh-heh"},
    {"Sounds/character_sounds/kenji_hmm", kOneShot, 1.0f, "Kenji: hmm?"},
    {"Sounds/character_sounds/kenji_ooh", kOneShot, 1.0f, "Kenji: ooh"},
    {"Sounds/character_sounds/kenji_ahh", kOneShot, 1.0f, "Kenji: ahh"},
    {"Sounds/character_sounds/kenji_wow", kOneShot, 1.0f, "Kenji: wow!"},
    {"Sounds/character_sounds/kenji_eek", kOneShot, 1.0f, "Kenji: eek!"},
    {"Sounds/character_sounds/kenji_mm", kOneShot, 0.5f, "Kenji: a quiet content mm"},
    {"Sounds/character_sounds/otto_hello", kOneShot, 1.0f, "Otto: he-llo!"},
    {"Sounds/character_sounds/otto_yay", kOneShot, 1.0f, "Otto: yay!"},
    {"Sounds/character_sounds/otto_giggle", kOneShot, 1.0f, "Otto: a warm chuckle"},
    {"Sounds/character_sounds/otto_hmm", kOneShot, 1.0f, "Otto: hmm?"},
    {"Sounds/character_sounds/otto_ooh", kOneShot, 1.0f, "Otto: ooh"},
    {"Sounds/character_sounds/otto_ahh", kOneShot, 1.0f, "Otto: ahh"},
    {"Sounds/character_sounds/otto_wow", kOneShot, 1.0f, "Otto: wow!"},
    {"Sounds/character_sounds/otto_eek", kOneShot, 1.0f, "Otto: eek!"},
    {"Sounds/character_sounds/otto_mm", kOneShot, 0.5f, "Otto: a quiet content mm"},
    {"Sounds/character_sounds/leo_hello", kOneShot, 1.0f, "Leo: he-llo!"},
    {"Sounds/character_sounds/leo_yay", kOneShot, 1.0f, "Leo: yay!"},
    {"Sounds/character_sounds/leo_giggle", kOneShot, 1.0f, "Leo: a rumbly chuckle"},
    {"Sounds/character_sounds/leo_hmm", kOneShot, 1.0f, "Leo: hmm?"},
    {"Sounds/character_sounds/leo_ooh", kOneShot, 1.0f, "Leo: ooh"},
    {"Sounds/character_sounds/leo_ahh", kOneShot, 1.0f, "Leo: ahh"},
    {"Sounds/character_sounds/leo_wow", kOneShot, 1.0f, "Leo: wow!"},
    {"Sounds/character_sounds/leo_eek", kOneShot, 1.0f, "Leo: eek!"},
    {"Sounds/character_sounds/leo_mm", kOneShot, 0.5f, "Leo: a quiet content mm"},
};

/// The table's row for `path`, or null.
constexpr const SoundClip* FindSoundClip(std::string_view path) {
    // Walks the rows by reference because the address is handed out: with a copy per step, the
    // pointer would refer to a local that is gone on return. The scan is linear, so a path near
    // the end, such as "Sounds/character_sounds/leo_mm", is compared with the rows before it
    // first. Being constexpr, the function can also look up a constant path at compile time.
    for (const SoundClip& clip : kSoundClips)
        if (clip.path == path) return &clip;
    // Reached for an unknown path and also for an empty one, since no row has an empty path.
    // Callers must test for null before reading the row; WriteSoundClip does so and turns it into
    // a message and a false result.
    return nullptr;
}

}  // namespace assetgen
