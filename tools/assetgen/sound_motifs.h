#pragma once
// Small cartoon sounds that many clips are made of: plucked blips, bells, bubbles, pops and
// showers of tiny events scattered over a clip.
#include <cstdint>
#include <functional>

#include "sound_synth.h"

namespace assetgen {

/// A soft marimba-like note: a sine with a little of its second and third harmonic.
void AddPluck(Sound& s, float at, float hz, float amplitude, float decay = 0.06f);
/// A bell: a sine with two inharmonic partials that fade sooner.
void AddBell(Sound& s, float at, float hz, float amplitude, float decay = 0.4f);
/// A bubble: a short sine whose pitch rises as it fades, from `hz` to 2.2 times that.
void AddBubble(Sound& s, float at, float hz, float amplitude);
/// A cork-like pop: a quick downward sweep from `hz` with a breath of air.
void AddPop(Sound& s, float at, float hz, float amplitude, std::uint32_t seed);
/// A puff of air or steam around `centre` Hz, swelling and fading over about `seconds`.
void AddPuff(Sound& s, float at, float centre, float seconds, float amplitude, std::uint32_t seed);
/// `count` ticks of noise scattered over the sound, each centred somewhere between `lowHz`
/// and `highHz` and the louder the higher, fading with time constant `decay`: the chatter of
/// a clipper, drops pattering, the crackle of fizz.
void AddPatter(Sound& s, int count, float lowHz, float highHz, float decay, std::uint32_t seed);

/// Calls `add(at, r)` `count` times with times `at` spread at random over the sound and a
/// random `r` in [0, 1) for the event's own variation; the same `seed` gives the same spread.
void Scatter(const Sound& s, int count, std::uint32_t seed,
             const std::function<void(float at, float r)>& add);

}  // namespace assetgen
