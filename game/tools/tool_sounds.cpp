/*
 * Plays the tools' sounds by three routes: pooled sources for one-shots, one source per clip name
 * for unique sounds, and scene sources for the sounds of a working tool. Tools call the latter's
 * Play methods on every frame of use, so these start a source only when it is idle. StopAllSounds
 * ends the scene sources when a tool is put away. Start must have run before the pool and the
 * clipper's loop can be used.
 */
#include "game/tools/tool_sounds.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "game/audio/fade_out_sound.h"
#include "game/core/shared_game_state.h"

namespace salon {

namespace {
const std::string kSoundsFolder = "Sounds/";

// The isPlaying() test is what lets tools call this every frame without starting the sound over;
// an unassigned source is skipped.
void PlayUnlessPlaying(const engine::Ref<engine::AudioSource>& source) {
    if (source && !source->isPlaying()) source->Play();
}

void FadeInUnlessPlaying(const engine::Ref<engine::AudioSource>& source) {
    if (source && !source->isPlaying()) FadeOutSound::FadeInAudioSource(source.get());
}

void StopNow(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->Stop();
}

void FadeOut(const engine::Ref<engine::AudioSource>& source) {
    FadeOutSound::FadeOutAudioSource(source.get());
}

// Null means a choice without a pick-up sound, and DidSelectTool then plays nothing. The return
// after the switch covers a value outside the listed cases.
const char* SelectClipOf(ActiveTool tool) {
    switch (tool) {
        case kComb:
            return "comb_select";
        case kCurl:
            return "curl_select";
        case kStraighten:
            return "straightener_select";
        case kColor:
            return "spray_select";
        case kShower:
            return "shower_select";
        case kCut:
            return "scissors_select";
        case kBlowDry:
            return "hairdry_select";
        case kGrow:
            return "grow_select";
        case kFrizz:
            return "frizz_select";
        case kShave:
            return "shave_select";
        case kShampoo:
            return "shampoo_select";
        case kTowel:
            return "towel_select";
        case kRazor:
            return "razor_select";
        case kCamera:
        case kNoTool:
            return nullptr;
    }
    return nullptr;
}
}  // namespace

// The cutting source is built in code, so it has no entry in Reflect. Until this has run
// shaveMachineHitsHair is empty, which is why ToolShave tests it before use.
void ToolSounds::Start() {
    reusableAudioSources.Fill(*gameObject());
    auto* cutting = gameObject()->AddComponent<engine::AudioSource>();
    cutting->SetClip(
        engine::Resources::LoadIfExists<engine::AudioClip>(kSoundsFolder + "shave_action2"));
    // The loop has to outlast its clip, since ToolShave decides by its frame countdown when to
    // stop it.
    cutting->loop = true;
    shaveMachineHitsHair = cutting;
}

void ToolSounds::DidSelectTool() {
    if (const char* clip = SelectClipOf(SharedGameState::Instance().activeTool())) PlaySound(clip);
}

void ToolSounds::PlaySound(const std::string& clipName) {
    reusableAudioSources.Play(kSoundsFolder + clipName);
}

void ToolSounds::PlayUniqueSound(const std::string& clipName) {
    // The first use of a name inserts an empty entry. Because source is a reference into the map,
    // the assignment below stores the new source there, and later calls with that name find it.
    auto& source = permanentAudioSources[clipName];
    if (!source) {
        auto* added = gameObject()->AddComponent<engine::AudioSource>();
        added->SetClip(
            engine::Resources::LoadIfExists<engine::AudioClip>(kSoundsFolder + clipName));
        source = added;
    }
    PlayUnlessPlaying(source);
}

void ToolSounds::PlayRazor() {
    PlayUnlessPlaying(razor);
}
void ToolSounds::PlayBlowDry() {
    PlayUnlessPlaying(blowDry);
}
void ToolSounds::PlayShower() {
    PlayUnlessPlaying(shower);
}
void ToolSounds::PlayGrow() {
    PlayUnlessPlaying(grow);
}
void ToolSounds::PlaySpray() {
    PlayUnlessPlaying(spray);
}
void ToolSounds::PlayCurl() {
    FadeInUnlessPlaying(curl);
}
void ToolSounds::PlayStraighten() {
    FadeInUnlessPlaying(straighten);
}
void ToolSounds::PlayFrizz() {
    FadeInUnlessPlaying(frizz);
}
void ToolSounds::PlayShampoo() {
    PlayUnlessPlaying(shampoo);
}
void ToolSounds::PlayWaterHitsHeadSound() {
    PlayUnlessPlaying(showerHitsHead);
}

// The shower calls this on every frame its water misses the head, so an idle source is left alone.
void ToolSounds::StopWaterHitsHeadSound() {
    if (showerHitsHead && showerHitsHead->isPlaying()) showerHitsHead->Stop();
}

// Covers the scene sources only. Pooled and unique sounds are not touched, and the clipper's
// cutting loop is stopped by ToolShave::SetActive.
void ToolSounds::StopAllSounds() {
    StopNow(razor);
    StopNow(shower);
    StopNow(grow);
    FadeOut(blowDry);
    FadeOut(spray);
    FadeOut(curl);
    FadeOut(frizz);
    FadeOut(straighten);
    FadeOut(shampoo);
    StopNow(showerHitsHead);
}

void ToolSounds::Reflect(engine::Archive& a) {
    a.Field("razor", razor);
    a.Field("blowDry", blowDry);
    a.Field("shower", shower);
    a.Field("grow", grow);
    a.Field("spray", spray);
    a.Field("curl", curl);
    a.Field("straighten", straighten);
    a.Field("frizz", frizz);
    a.Field("shampoo", shampoo);
    a.Field("showerHitsHead", showerHitsHead);
}

}  // namespace salon
