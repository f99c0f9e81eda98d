/*
 * Turns JSON text into AnimationClip objects. Load reads a file and passes its text to FromJson,
 * which maps each curve's property to a channel with ParseAnimChannel and its keys to an
 * AnimationCurve with ReadKeys. Failure has two levels: a document that is not a JSON object gives
 * null, while an unusable curve costs just that curve.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

// The casts to unsigned char are needed because std::tolower is undefined for negative char
// values, which bytes above 127 can be.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Ties a property prefix to the channel of its first axis letter. The position of a letter in axes
// is added to first, so the letters must follow the order of AnimChannel.
struct PropertyName {
    const char* prefix;
    AnimChannel first;
    const char* axes;
};

constexpr PropertyName kProperties[] = {
    {"localPosition", AnimChannel::PositionX, "xyz"},
    {"localEulerAngles", AnimChannel::RotationX, "xyz"},
    {"localRotation", AnimChannel::RotationX, "xyz"},
    {"localScale", AnimChannel::ScaleX, "xyz"},
    {"color", AnimChannel::ColorR, "rgba"},
};

// One malformed key rejects the whole curve, as does an empty array, so a curve that is returned
// has at least one key.
std::optional<AnimationCurve> ReadKeys(const nlohmann::json& keys, bool smooth) {
    if (!keys.is_array() || keys.empty()) return std::nullopt;
    std::vector<Keyframe> frames;
    frames.reserve(keys.size());
    for (const auto& key : keys) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
            return std::nullopt;
        frames.push_back({key[0].get<float>(), key[1].get<float>()});
    }
    return AnimationCurve(std::move(frames), smooth);
}

}  // namespace

std::optional<AnimChannel> ParseAnimChannel(std::string_view property) {
    std::size_t dot = property.rfind('.');
    // Exactly one character must follow the last dot. In "localScale.y" the dot is at 10 and the
    // size is 12, so it passes.
    if (dot == std::string_view::npos || dot + 2 != property.size()) return std::nullopt;
    std::string_view prefix = property.substr(0, dot);
    char axis = static_cast<char>(std::tolower(static_cast<unsigned char>(property.back())));
    for (const PropertyName& p : kProperties) {
        if (!SameLetters(prefix, p.prefix)) continue;
        const char* at = std::strchr(p.axes, axis);
        if (!at) return std::nullopt;
        // For "localScale.y" the letter y is at offset 1, and ScaleX (6) plus 1 gives ScaleY (7).
        // "localScale.w" finds no letter and is refused above.
        return static_cast<AnimChannel>(static_cast<int>(p.first) + (at - p.axes));
    }
    return std::nullopt;
}

std::optional<WrapMode> ParseWrapMode(std::string_view name) {
    if (SameLetters(name, "once") || SameLetters(name, "default")) return WrapMode::Once;
    if (SameLetters(name, "loop")) return WrapMode::Loop;
    if (SameLetters(name, "pingpong")) return WrapMode::PingPong;
    if (SameLetters(name, "clampforever")) return WrapMode::ClampForever;
    return std::nullopt;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view text,
                                                       std::string_view source) {
    const std::string where(source);
    // The false argument turns off parse exceptions; bad text comes back as a discarded value,
    // tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("animation clip " + where + ": not a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = doc.value("name", std::string());
    std::string wrap = doc.value("wrap", std::string("once"));
    // An unknown name leaves wrapMode at its initial value, Once.
    if (auto mode = ParseWrapMode(wrap))
        clip->wrapMode = *mode;
    else
        Log::Warning("animation clip " + where + ": unknown wrap \"" + wrap + "\", using once");

    const nlohmann::json& curves = doc.contains("curves") ? doc["curves"] : nlohmann::json::array();
    float lastKey = 0.0f;
    for (const auto& c : curves) {
        // An entry that is not an object gets an empty property and is skipped below, so the later
        // lookups on c run on objects only.
        std::string property = c.is_object() ? c.value("property", std::string()) : std::string();
        auto channel = ParseAnimChannel(property);
        if (!channel) {
            Log::Warning("animation clip " + where + ": skipping curve with unknown property \"" +
                         property + "\"");
            continue;
        }
        auto curve =
            c.contains("keys") ? ReadKeys(c["keys"], c.value("smooth", false)) : std::nullopt;
        if (!curve) {
            Log::Warning("animation clip " + where + ": skipping " + property +
                         " curve, keys must be [time, value] pairs");
            continue;
        }
        // Must come before the curve is moved into the clip. Skipped curves do not count towards
        // the length.
        lastKey = std::max(lastKey, curve->endTime());
        clip->curves.push_back({c.value("path", std::string()), *channel, std::move(*curve)});
    }
    const auto length = doc.find("length");
    // A numeric length wins even when keys lie beyond it. Without one, curves ending at 0.3 and
    // 0.5 give 0.5, and a clip with no curves gets 0.
    clip->length = length != doc.end() && length->is_number() ? length->get<float>() : lastKey;
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("animation clip " + file.string() + ": cannot read");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto clip = FromJson(text.str(), file.string());
    // A nameless "blink.anim" becomes "blink". Animation::SetClip and AddClip use this name as the
    // key for the state.
    if (clip && clip->name.empty()) clip->name = file.stem().string();
    return clip;
}

void AnimationClip::RegisterLoader() {
    Resources::RegisterLoader<AnimationClip>({".anim"}, &AnimationClip::Load);
}

}  // namespace engine
