#pragma once
// The blow-dryer: its work on the strands arrives with the next round of tools.
#include "game/tools/tool_implementation.h"

namespace salon {

class ToolBlowdry : public ToolImplementation {};

}  // namespace salon
