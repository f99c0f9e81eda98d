#include "game/tools/tool_table.h"

#include "game/tools/tool_camera.h"
#include "game/tools/tool_comb.h"
#include "game/tools/tool_cut.h"
#include "game/tools/tool_grow.h"
#include "game/tools/tool_razor.h"
#include "game/tools/tool_shave.h"

namespace salon {

namespace {
struct ToolTableEntry {
    ActiveTool tool;
    std::unique_ptr<ToolImplementation> (*make)();
};

template <typename Behaviour>
std::unique_ptr<ToolImplementation> Make() {
    return std::make_unique<Behaviour>();
}

// In the order the holder makes them, one line per behaviour; a tool missing here keeps an
// empty slot until its behaviour exists.
// clang-format off
constexpr ToolTableEntry kToolTable[] = {
    {kComb, &Make<ToolComb>},
    {kCut, &Make<ToolCut>},
    {kCamera, &Make<ToolCamera>},
    {kGrow, &Make<ToolGrow>},
    {kShave, &Make<ToolShave>},
    {kRazor, &Make<ToolRazor>},
};
// clang-format on
}  // namespace

ToolImplementations MakeToolImplementations() {
    ToolImplementations behaviours;
    for (const ToolTableEntry& entry : kToolTable) behaviours[entry.tool] = entry.make();
    return behaviours;
}

}  // namespace salon
