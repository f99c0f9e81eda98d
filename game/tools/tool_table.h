#pragma once
// Where the holder gets its tool behaviours: one line per behaviour in tool_table.cpp, so a
// new tool is a new file and one line there.
#include "game/tools/tool_context.h"

namespace salon {

/// A new behaviour for every tool that has one, at its tool's index, made in the order the
/// tools were introduced (comb, scissors, curler, ...); every other slot is empty.
ToolImplementations MakeToolImplementations();

}  // namespace salon
