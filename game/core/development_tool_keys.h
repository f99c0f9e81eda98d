#pragma once
// Development aid until the tools table exists: the number keys pick the tool in hand
// (1 comb, 6 scissors, 0 none) and the frame-time overlay shows which one it is.
#include "engine/core/component.h"

namespace salon {

class DevelopmentToolKeys : public engine::Component {
public:
    const char* typeName() const override { return "DevelopmentToolKeys"; }

protected:
    void Update() override;
};

}  // namespace salon
