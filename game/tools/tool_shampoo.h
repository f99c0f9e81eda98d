#pragma once
// The shampoo: its work on the strands arrives with the next round of tools.
#include "game/tools/tool_implementation.h"

namespace salon {

class ToolShampoo : public ToolImplementation {};

}  // namespace salon
