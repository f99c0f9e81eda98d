#pragma once
// The three heat tools side by side, so one table of cases can run each of them on a strand.
#include <memory>

#include "game/hair/hair.h"
#include "game/tools/tool_curl.h"
#include "game/tools/tool_frizz.h"
#include "game/tools/tool_straighten.h"

namespace salon::testing {

enum class HeatTool { Curler, Straightener, Frizzer };

inline std::unique_ptr<ToolCurlStraightenFrizz> MakeHeatTool(HeatTool tool) {
    switch (tool) {
        case HeatTool::Curler:
            return std::make_unique<ToolCurl>();
        case HeatTool::Straightener:
            return std::make_unique<ToolStraighten>();
        case HeatTool::Frizzer:
            return std::make_unique<ToolFrizz>();
    }
    return nullptr;
}

/// One frame of `tool`'s own operation on one strand.
inline void HeatStrand(ToolCurlStraightenFrizz& tool, HeatTool kind, glm::vec3 finger, Hair* hair,
                       float dt) {
    switch (kind) {
        case HeatTool::Curler:
            static_cast<ToolCurl&>(tool).Curl(finger, hair, dt);
            break;
        case HeatTool::Straightener:
            static_cast<ToolStraighten&>(tool).Straighten(finger, hair, dt);
            break;
        case HeatTool::Frizzer:
            static_cast<ToolFrizz&>(tool).Frizz(finger, hair, dt);
            break;
    }
}

}  // namespace salon::testing
