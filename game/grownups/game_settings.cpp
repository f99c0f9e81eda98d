/*
 * Keeps the stored settings within a table of rules and passes the sound ones on to the audio
 * groups. StartRun checks every rule and sets the group volumes; later reads of a switch or the
 * volume check their own rule again, so a bad value is replaced before it is used. Both setters
 * store the value and then call ApplySound, but leave Save to their caller.
 */
#include "game/grownups/game_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace salon {
namespace {

using Kind = GameSettings::Kind;

// The last column is the default. The language has no use for it, since Check deletes a bad
// language instead of replacing it.
constexpr GameSettings::Rule kRules[] = {
    {GameSettings::kSoundEnabled, Kind::kSwitch, 1.0f},
    {GameSettings::kEffects, Kind::kSwitch, 1.0f},
    {GameSettings::kVoices, Kind::kSwitch, 1.0f},
    {GameSettings::kMusic, Kind::kSwitch, 1.0f},
    {GameSettings::kVolume, Kind::kFraction, 1.0f},
    {GameSettings::kLanguage, Kind::kLanguage, 0.0f},
    {GameSettings::kSaveSnapshots, Kind::kSwitch, 1.0f},
    {GameSettings::kFirstShowTip, Kind::kSwitch, 0.0f},
};

const GameSettings::Rule* RuleOf(std::string_view key) {
    for (const GameSettings::Rule& rule : kRules)
        if (key == rule.key) return &rule;
    return nullptr;
}

bool IsValid(const GameSettings::Rule& rule) {
    switch (rule.kind) {
        case Kind::kSwitch: {
            // The fallback of -1 breaks the rule itself, so whenever GetInt has to fall back the
            // value counts as invalid.
            const int value = engine::Settings::GetInt(rule.key, -1);
            return value == 0 || value == 1;
        }
        case Kind::kFraction: {
            const float value =
                engine::Settings::GetFloat(rule.key, std::numeric_limits<float>::quiet_NaN());
            return value >= 0.0f && value <= 1.0f;  // false for NaN: not a number
        }
        case Kind::kLanguage: {
            const std::string value = engine::Settings::GetString(rule.key);
            return value == "zh" || value == "en";
        }
    }
    return false;
}

std::string Number(float value) {
    char text[32];
    // %g drops trailing zeros, so the log says 1 and not 1.000000.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string Expected(const GameSettings::Rule& rule) {
    switch (rule.kind) {
        case Kind::kSwitch:
            return "0 or 1; using " + Number(rule.defaultValue);
        case Kind::kFraction:
            return "a number from 0 to 1; using " + Number(rule.defaultValue);
        case Kind::kLanguage:
            return "\"zh\" or \"en\"; choosing again as on a first start";
    }
    return {};
}

// Reports and replaces a stored value the rule does not allow.
void Check(const GameSettings::Rule& rule) {
    // A key that was never stored is fine and stays absent; GetSwitch and GetVolume supply the
    // default themselves.
    if (!engine::Settings::HasKey(rule.key) || IsValid(rule)) return;
    engine::Log::Warning(std::string("settings: ") + rule.key + " is " +
                         engine::Settings::ValueText(rule.key) + ", not " + Expected(rule));
    switch (rule.kind) {
        case Kind::kSwitch:
            engine::Settings::SetInt(rule.key, static_cast<int>(rule.defaultValue));
            break;
        case Kind::kFraction:
            engine::Settings::SetFloat(rule.key, rule.defaultValue);
            break;
        case Kind::kLanguage:
            engine::Settings::DeleteKey(rule.key);
            break;
    }
}

}  // namespace

std::span<const GameSettings::Rule> GameSettings::Rules() {
    return kRules;
}

void GameSettings::CheckAll() {
    for (const Rule& rule : kRules) Check(rule);
}

bool GameSettings::GetSwitch(std::string_view key) {
    const Rule* rule = RuleOf(key);
    if (!rule || rule->kind != Kind::kSwitch) {
        engine::Log::Warning("settings: no switch named " + std::string(key));
        return false;
    }
    // Checked at each read, as the stored value may have changed since StartRun.
    Check(*rule);
    return engine::Settings::GetInt(rule->key, static_cast<int>(rule->defaultValue)) != 0;
}

float GameSettings::GetVolume() {
    // Used without a null check, so kVolume must keep its row in kRules.
    const Rule& rule = *RuleOf(kVolume);
    Check(rule);
    return engine::Settings::GetFloat(kVolume, rule.defaultValue);
}

void GameSettings::SetSwitch(std::string_view key, bool on) {
    const Rule* rule = RuleOf(key);
    if (!rule || rule->kind != Kind::kSwitch) {
        engine::Log::Warning("settings: no switch named " + std::string(key));
        return;
    }
    engine::Settings::SetInt(rule->key, on ? 1 : 0);
    // Runs for switches that have nothing to do with sound as well; it then sets the same volumes
    // again.
    ApplySound();
}

// 1.7 is stored as 1 and -0.2 as 0. NaN and infinity become full volume; clamp alone would let NaN
// through.
void GameSettings::SetVolume(float volume) {
    engine::Settings::SetFloat(kVolume,
                               std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f);
    ApplySound();
}

bool GameSettings::Save() {
    return engine::Settings::Save();
}

const char* GameSettings::SwitchOf(SoundGroup group) {
    switch (group) {
        case kSoundGroupEffects:
            return kEffects;
        case kSoundGroupVoices:
            return kVoices;
        case kSoundGroupMusic:
            return kMusic;
    }
    // Reached just for a value outside the three groups, which then follows the effects switch.
    return kEffects;
}

void GameSettings::ApplySound() {
    const float volume = GetVolume();
    // A group that is switched off gets volume 0, the others the common volume: at 0.5 with music
    // off, music gets 0 and effects and voices 0.5.
    for (SoundGroup group : kSoundGroups)
        engine::Audio::SetGroupVolume(group, GetSwitch(SwitchOf(group)) ? volume : 0.0f);
}

void GameSettings::StartRun() {
    // Comes first so that settings ApplySound does not read, such as the language, are checked
    // too.
    CheckAll();
    ApplySound();
}

}  // namespace salon
