#pragma once
// The razor: its work on the strands arrives with the next round of tools.
#include "game/tools/tool_implementation.h"

namespace salon {

class ToolRazor : public ToolImplementation {};

}  // namespace salon
