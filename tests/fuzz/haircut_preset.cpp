// Haircut presets, read record after record as SaveHair applies them, until the data end or a
// record tears. Every whole record must keep to the bounds the record type promises.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/hair/binary_stream.h"
#include "game/hair/hair_save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    salon::BinaryReader reader(bytes);
    while (!reader.atEnd()) {
        std::optional<salon::HairSaveData> record = salon::HairSaveData::ReadFromBinary(reader);
        if (!record) break;
        for (const glm::vec2& point : record->p)
            for (float coordinate : {point.x, point.y})
                if (!(std::abs(coordinate) <= salon::HairSaveData::kMaxCoordinate)) std::abort();
        for (float factor : {record->length, record->curlFactor, record->frizzFactor})
            if (!(factor >= 0.0f && factor <= 2.55f)) std::abort();
        if (reader.position() > bytes.size()) std::abort();
    }
    return 0;
}
