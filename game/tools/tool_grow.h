#pragma once
// The hair-growth bottle: its work on the strands arrives with the next round of tools.
#include "game/tools/tool_implementation.h"

namespace salon {

class ToolGrow : public ToolImplementation {};

}  // namespace salon
