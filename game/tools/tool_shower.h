#pragma once
// The shower: its work on the strands arrives with the next round of tools.
#include "game/tools/tool_implementation.h"

namespace salon {

class ToolShower : public ToolImplementation {};

}  // namespace salon
