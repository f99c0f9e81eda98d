#pragma once
// One strand record of a haircut preset: name, shape, gradient, curl, frizz, length and
// shaved state. Presets are these records back to back, with no header and no count.
#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "game/hair/binary_stream.h"

namespace salon {

class Hair;

class HairSaveData {
  public:
    /// Stored coordinates are read into -kMaxCoordinate..kMaxCoordinate (a NaN as 0), four
    /// times the reach of the longest strand a preset can store (2.55).
    static constexpr float kMaxCoordinate = 10.0f;

    float length = 0.0f;
    std::string name;
    std::array<glm::vec2, 4> p{};
    float curlFactor = 0.0f;
    float frizzFactor = 0.0f;
    engine::Color32 baseColor, tipColor, centerColor1, centerColor2;
    bool isShaved = false;

    /// One whole record, or nothing when the data end inside it. Factors come from their
    /// bytes (0..2.55); points are clamped as kMaxCoordinate says.
    static std::optional<HairSaveData> ReadFromBinary(BinaryReader& reader);
    void WriteToBinary(BinaryWriter& writer) const;
    static HairSaveData FromHair(const Hair& hair, const std::string& objectName);
    /// Copies the stored length, points, gradient, curl, frizz and shaved state into `hair`,
    /// as they stand (no limits applied).
    void ApplyTo(Hair& hair) const;

    static glm::vec2 ReadVector2(BinaryReader& reader);
    static void WriteVector2(BinaryWriter& writer, glm::vec2 v);
    static engine::Color32 ReadColor32(BinaryReader& reader);
    static void WriteColor32(BinaryWriter& writer, engine::Color32 c);
};

}  // namespace salon
