#pragma once
// The gate's texts from the language table, in the language the game speaks.
#include <string>

namespace salon {

/// The text of `key` in "My/lang"; empty, with a warning, when the table lacks it.
std::string GateText(const std::string& key);

}  // namespace salon
