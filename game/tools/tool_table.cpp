/*
 * Builds the set of tool behaviours from a constant table that pairs each tool with a function
 * making its behaviour. The holder gets the finished set and owns the objects through it.
 */
#include "game/tools/tool_table.h"

#include "game/tools/tool_blowdry.h"
#include "game/tools/tool_camera.h"
#include "game/tools/tool_comb.h"
#include "game/tools/tool_curl.h"
#include "game/tools/tool_cut.h"
#include "game/tools/tool_frizz.h"
#include "game/tools/tool_grow.h"
#include "game/tools/tool_paint.h"
#include "game/tools/tool_razor.h"
#include "game/tools/tool_shampoo.h"
#include "game/tools/tool_shave.h"
#include "game/tools/tool_shower.h"
#include "game/tools/tool_straighten.h"
#include "game/tools/tool_towel.h"

namespace salon {

namespace {
struct ToolTableEntry {
    ActiveTool tool;
    // A plain function pointer keeps the table constant: no behaviour exists until make is called.
    std::unique_ptr<ToolImplementation> (*make)();
};

// Gives every behaviour type a maker with the same signature, as the table's pointer needs; the
// result converts to a pointer to the base class.
template <typename Behaviour>
std::unique_ptr<ToolImplementation> Make() {
    return std::make_unique<Behaviour>();
}

// In the order the holder makes them; a tool missing here keeps an empty slot until its
// behaviour exists.
constexpr ToolTableEntry kToolTable[] = {
    {kComb, &Make<ToolComb>},
    {kCut, &Make<ToolCut>},
    {kCamera, &Make<ToolCamera>},
    {kCurl, &Make<ToolCurl>},
    {kStraighten, &Make<ToolStraighten>},
    {kFrizz, &Make<ToolFrizz>},
    {kColor, &Make<ToolPaint>},
    {kBlowDry, &Make<ToolBlowdry>},
    {kShampoo, &Make<ToolShampoo>},
    {kTowel, &Make<ToolTowel>},
    {kGrow, &Make<ToolGrow>},
    {kShave, &Make<ToolShave>},
    {kRazor, &Make<ToolRazor>},
    {kShower, &Make<ToolShower>},
};
}  // namespace

ToolImplementations MakeToolImplementations() {
    ToolImplementations behaviours;
    // The tool's value picks the slot, so table order decides only the order of creation. A second
    // line for the same tool would replace the first behaviour.
    for (const ToolTableEntry& entry : kToolTable) behaviours[entry.tool] = entry.make();
    return behaviours;
}

}  // namespace salon
