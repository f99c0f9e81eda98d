#pragma once
// The towel: its work on the strands arrives with the next round of tools.
#include "game/tools/tool_implementation.h"

namespace salon {

class ToolTowel : public ToolImplementation {};

}  // namespace salon
