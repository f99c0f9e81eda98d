#pragma once
// One customer's saved style as read from her two files: the strands in the haircut preset
// format, and the sidecar with what the format does not hold.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/styles/style_sidecar.h"

namespace salon {

class SavedStyle {
  public:
    /// Preset records, one per strand, as SaveHair applies them.
    std::vector<unsigned char> haircut;
    /// The strand names the records hold, in record order.
    std::vector<std::string> strandNames;
    StyleSidecar sidecar;

    /// The style of `customer` from the files' contents, or nothing with the reason in `error`
    /// when either is damaged (a torn or missing record, an unreadable sidecar) or belongs to
    /// someone else.
    static std::optional<SavedStyle> Read(std::string_view customer,
                                          std::vector<unsigned char> haircut,
                                          std::string_view sidecarText, std::string* error);
};

}  // namespace salon
