/*
 * Joins a customer's two saved parts, haircut bytes and sidecar text, into one style. It is all or
 * nothing: the first failed check ends the reading with a reason, and no partial style gets out.
 */
#include "game/styles/saved_style.h"

#include "game/hair/binary_stream.h"
#include "game/hair/hair_save_data.h"

namespace salon {

std::optional<SavedStyle> SavedStyle::Read(std::string_view customer,
                                           std::vector<unsigned char> haircut,
                                           std::string_view sidecarText, std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<SavedStyle> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    SavedStyle style;
    BinaryReader reader(haircut);
    // Records are decoded only to prove them whole and to collect their names; the style keeps the
    // raw bytes. An empty haircut skips the loop and is refused just below.
    while (!reader.atEnd()) {
        std::optional<HairSaveData> record = HairSaveData::ReadFromBinary(reader);
        // Half a saved style would be a haircut nobody made.
        if (!record) return fail("the haircut ends inside a strand");
        style.strandNames.push_back(std::move(record->name));
    }
    if (style.strandNames.empty()) return fail("the haircut holds no strands");
    std::string why;
    std::optional<StyleSidecar> sidecar = StyleSidecar::Parse(sidecarText, &why);
    if (!sidecar) return fail("the sidecar: " + why);
    if (sidecar->customer != customer)
        return fail("the sidecar belongs to " + sidecar->customer.substr(0, 40));
    style.sidecar = std::move(*sidecar);
    // Moved only now, when the reader is done with the bytes.
    style.haircut = std::move(haircut);
    return style;
}

}  // namespace salon
