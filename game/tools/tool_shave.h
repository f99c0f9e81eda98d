#pragma once
// The shaver: its work on the strands arrives with the next round of tools.
#include "game/tools/tool_implementation.h"

namespace salon {

class ToolShave : public ToolImplementation {};

}  // namespace salon
