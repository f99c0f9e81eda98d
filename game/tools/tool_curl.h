#pragma once
// The curling iron: its work on the strands arrives with the next round of tools.
#include "game/tools/tool_implementation.h"

namespace salon {

class ToolCurl : public ToolImplementation {};

}  // namespace salon
