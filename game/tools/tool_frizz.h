#pragma once
// The frizzer: its work on the strands arrives with the next round of tools.
#include "game/tools/tool_implementation.h"

namespace salon {

class ToolFrizz : public ToolImplementation {};

}  // namespace salon
