#include "game/hair/hair_save_data.h"

#include <algorithm>
#include <cmath>

#include "game/hair/hair.h"

namespace salon {
namespace {
// Factors are stored as hundredths, truncated, in one byte (so 2.6 wraps to 4).
std::uint8_t Hundredths(float value) {
    return static_cast<std::uint8_t>(static_cast<std::int32_t>(value * 100.0f) & 0xFF);
}

// A stored coordinate as the strand may take it: a NaN is 0 and anything else is kept within
// reach. Presets hold points within about 0.75 of the root; one infinity or 1e30 made every
// segment of the strand, and through the merged mesh the whole head, non-finite.
float StoredCoordinate(float value) {
    if (std::isnan(value)) return 0.0f;
    return std::clamp(value, -HairSaveData::kMaxCoordinate, HairSaveData::kMaxCoordinate);
}

// What a record stores of a strand, copied either way; strand and record share the names.
template <typename To, typename From>
void CopyStoredLook(To& to, const From& from) {
    to.length = from.length;
    to.p = from.p;
    to.baseColor = from.baseColor;
    to.tipColor = from.tipColor;
    to.centerColor1 = from.centerColor1;
    to.centerColor2 = from.centerColor2;
    to.curlFactor = from.curlFactor;
    to.frizzFactor = from.frizzFactor;
    to.isShaved = from.isShaved;
}
}  // namespace

glm::vec2 HairSaveData::ReadVector2(BinaryReader& reader) {
    float x = reader.ReadSingle();
    float y = reader.ReadSingle();
    return {x, y};
}

void HairSaveData::WriteVector2(BinaryWriter& writer, glm::vec2 v) {
    writer.WriteSingle(v.x);
    writer.WriteSingle(v.y);
}

engine::Color32 HairSaveData::ReadColor32(BinaryReader& reader) {
    engine::Color32 c;
    c.r = reader.ReadByte();
    c.g = reader.ReadByte();
    c.b = reader.ReadByte();
    c.a = reader.ReadByte();
    return c;
}

void HairSaveData::WriteColor32(BinaryWriter& writer, engine::Color32 c) {
    writer.WriteByte(c.r);
    writer.WriteByte(c.g);
    writer.WriteByte(c.b);
    writer.WriteByte(c.a);
}

std::optional<HairSaveData> HairSaveData::ReadFromBinary(BinaryReader& reader) {
    HairSaveData d;
    d.name = reader.ReadString();
    d.curlFactor = reader.ReadByte() / 100.0f;
    d.frizzFactor = reader.ReadByte() / 100.0f;
    d.length = reader.ReadByte() / 100.0f;
    d.isShaved = reader.ReadByte() != 0;
    for (auto& point : d.p) {
        const glm::vec2 stored = ReadVector2(reader);
        point = {StoredCoordinate(stored.x), StoredCoordinate(stored.y)};
    }
    for (engine::Color32* c : {&d.baseColor, &d.tipColor, &d.centerColor1, &d.centerColor2}) {
        *c = ReadColor32(reader);
        c->a = 255;
    }
    if (reader.failed()) return std::nullopt;
    return d;
}

void HairSaveData::WriteToBinary(BinaryWriter& writer) const {
    writer.WriteString(name);
    writer.WriteByte(Hundredths(curlFactor));
    writer.WriteByte(Hundredths(frizzFactor));
    writer.WriteByte(Hundredths(length));
    writer.WriteByte(isShaved ? 1 : 0);
    for (const auto& point : p) WriteVector2(writer, point);
    for (engine::Color32 c : {baseColor, tipColor, centerColor1, centerColor2})
        WriteColor32(writer, c);
}

HairSaveData HairSaveData::FromHair(const Hair& hair, const std::string& objectName) {
    HairSaveData d;
    d.name = objectName;
    CopyStoredLook(d, hair);
    return d;
}

void HairSaveData::ApplyTo(Hair& hair) const {
    CopyStoredLook(hair, *this);
}

}  // namespace salon
