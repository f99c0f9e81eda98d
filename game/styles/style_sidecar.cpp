/*
 * Reads and writes the JSON sidecar that holds a style's strand states and decorations. Parse is
 * strict about the frame (format, version, customer) but lenient inside it: an unusable entry is
 * dropped, and an unusable value falls back to a default or is clamped. The small readers above it
 * do that work, so what comes out lies within the limits below. ToJson writes the same keys and
 * must change together with them.
 */
#include "game/styles/style_sidecar.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/hair/custom_line_renderer.h"

namespace salon {

namespace {
using nlohmann::json;

// Written by ToJson and required by Parse, so changing it makes existing sidecars unreadable.
constexpr const char* kFormat = "strand-salon style";
// Counted in bytes, not characters.
constexpr std::size_t kMaxNameBytes = 128;
// The most a strand dries to black, as Hair::UpdateColors keeps it.
constexpr float kMaxWetFactor = 0.4f;
// Regrowth ends a little past 1; anything far beyond is no saved game.
constexpr float kMaxShaveFactor = 2.0f;
constexpr float kMaxWidthScale = 4.0f;
constexpr float kMinScale = 0.05f;
constexpr float kMaxScale = 10.0f;
constexpr float kMaxAngle = 720.0f;

// A missing, non-numeric or non-finite value gives `fallback`; one out of range moves to the
// nearest limit, so a "wet" of 0.9 becomes 0.4. Clamping is done in double because a value such as
// 1e300 doesn't fit a float.
float Number(const json& object, const char* key, float fallback, float lowest, float highest) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return fallback;
    const double value = it->get<double>();
    if (!std::isfinite(value)) return fallback;
    return static_cast<float>(std::clamp(value, double(lowest), double(highest)));
}

// Only a JSON true counts; a number 1 or the text "true" reads as false.
bool Flag(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// A name that is too long becomes empty instead of being cut, since a shortened name could match
// something else. Callers treat empty as missing.
std::string Name(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    std::string name = it->get<std::string>();
    return name.size() <= kMaxNameBytes ? name : std::string();
}

// Anything but an array of three gives zero. Components are judged one by one: a bad one stays 0
// while its neighbours are kept.
glm::vec3 Vector(const json& object, const char* key) {
    const auto it = object.find(key);
    glm::vec3 v(0.0f);
    if (it == object.end() || !it->is_array() || it->size() != 3) return v;
    const float m = StyleSidecar::kMaxOffset;
    for (int i = 0; i < 3; ++i) {
        const json& c = (*it)[static_cast<std::size_t>(i)];
        if (c.is_number() && std::isfinite(c.get<double>()))
            v[i] = static_cast<float>(std::clamp(c.get<double>(), double(-m), double(m)));
    }
    return v;
}

// Components come in the order w, x, y, z, as ToJson writes them. Unlike in Vector, one bad
// component discards them all, because the remaining ones would describe a different rotation.
glm::quat Rotation(const json& object, const char* key) {
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->size() != 4) return upright;
    double q[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const json& c = (*it)[i];
        if (!c.is_number() || !std::isfinite(c.get<double>())) return upright;
        q[i] = std::clamp(c.get<double>(), -1.0, 1.0);
    }
    // Brings the quaternion back to unit length: 1, 1, 0, 0 has length 1.414 and becomes 0.707,
    // 0.707, 0, 0. Near zero there is no direction to recover, and dividing would blow up.
    const double norm = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    if (norm < 1e-3) return upright;
    return glm::quat(float(q[0] / norm), float(q[1] / norm), float(q[2] / norm),
                     float(q[3] / norm));
}

// The accessory name is appended to "Accessories/" to load a prefab, so slashes and dots are
// refused and it can't point to another folder. The cast is needed because isalnum is undefined
// for negative chars.
bool IsResourceName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// The name is the one required field, because strands are matched by it; the others have defaults.
std::optional<SavedStrand> ReadStrand(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    SavedStrand s;
    s.name = Name(entry, "name");
    if (s.name.empty()) return std::nullopt;
    s.wetFactor = Number(entry, "wet", 0.0f, 0.0f, kMaxWetFactor);
    s.shaveFactor = Number(entry, "shave", 0.0f, 0.0f, kMaxShaveFactor);
    s.widthScale = Number(entry, "width", 1.0f, 0.0f, kMaxWidthScale);
    s.flipped = Flag(entry, "flipped");
    s.invisible = Flag(entry, "invisible");
    return s;
}

// Needs a loadable accessory name and a parent. The parent may hold other characters, as it is
// only compared with object names and never becomes a path.
std::optional<SavedDecoration> ReadDecoration(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    SavedDecoration d;
    d.accessory = Name(entry, "accessory");
    d.parent = Name(entry, "parent");
    if (!IsResourceName(d.accessory) || d.parent.empty()) return std::nullopt;
    d.onStrand = Flag(entry, "onStrand");
    d.localPosition = Vector(entry, "position");
    d.localRotation = Rotation(entry, "rotation");
    d.scale = Number(entry, "scale", 1.0f, kMinScale, kMaxScale);
    d.zOffset = Number(entry, "z", 0.0f, -StyleSidecar::kMaxOffset, StyleSidecar::kMaxOffset);
    // Kept from 2 up to the last point of a strand. The cast drops fractions, so 2.9 becomes 2.
    d.pointIndex = static_cast<int>(Number(entry, "point", 2.0f, 2.0f, kPointsPerHair - 1));
    d.positionOffset = Vector(entry, "offset");
    d.initialAngle = Number(entry, "angle", 0.0f, -kMaxAngle, kMaxAngle);
    return d;
}

json VectorJson(const glm::vec3& v) {
    return json::array({v.x, v.y, v.z});
}
}  // namespace

// `error` may be null. Missing or mistyped lists are not a failure; they leave the sidecar with no
// strands or decorations.
std::optional<StyleSidecar> StyleSidecar::Parse(std::string_view text, std::string* error) {
    const auto fail = [error](const char* why) -> std::optional<StyleSidecar> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The last argument turns exceptions off, so broken text comes back as a discarded value,
    // tested next.
    const json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return fail("not JSON");
    if (!doc.is_object()) return fail("not a style file");
    const auto format = doc.find("format");
    if (format == doc.end() || *format != kFormat) return fail("not a style file");
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || *version != kVersion)
        return fail("a style file of another version");
    StyleSidecar sidecar;
    sidecar.customer = Name(doc, "customer");
    if (sidecar.customer.empty()) return fail("no customer named");
    if (const auto strands = doc.find("strands"); strands != doc.end() && strands->is_array())
        for (const json& entry : *strands) {
            // The cap counts accepted entries, so dropped ones don't use up room.
            if (sidecar.strands.size() == kMaxStrands) break;
            if (auto s = ReadStrand(entry)) sidecar.strands.push_back(std::move(*s));
        }
    if (const auto items = doc.find("decorations"); items != doc.end() && items->is_array())
        for (const json& entry : *items) {
            if (sidecar.decorations.size() == kMaxDecorations) break;
            if (auto d = ReadDecoration(entry)) sidecar.decorations.push_back(std::move(*d));
        }
    return sidecar;
}

// Lists keep their order, which for decorations is the order they are put back in.
std::string StyleSidecar::ToJson() const {
    json strandList = json::array();
    for (const SavedStrand& s : strands)
        strandList.push_back({{"name", s.name},
                              {"wet", s.wetFactor},
                              {"shave", s.shaveFactor},
                              {"width", s.widthScale},
                              {"flipped", s.flipped},
                              {"invisible", s.invisible}});
    json items = json::array();
    for (const SavedDecoration& d : decorations) {
        const glm::quat& q = d.localRotation;
        items.push_back({{"accessory", d.accessory},
                         {"parent", d.parent},
                         {"onStrand", d.onStrand},
                         {"position", VectorJson(d.localPosition)},
                         {"rotation", json::array({q.w, q.x, q.y, q.z})},
                         {"scale", d.scale},
                         {"z", d.zOffset},
                         {"point", d.pointIndex},
                         {"offset", VectorJson(d.positionOffset)},
                         {"angle", d.initialAngle}});
    }
    // With the replace handler, bytes in a name that aren't valid UTF-8 become a replacement
    // character; the default handler would throw and nothing would be written.
    const json doc = {{"format", kFormat},
                      {"version", kVersion},
                      {"customer", customer},
                      {"strands", strandList},
                      {"decorations", items}};
    // A NaN of a strand gone wrong is written as null, which reads back as the default.
    return doc.dump(1, ' ', false, json::error_handler_t::replace);
}

}  // namespace salon
