#pragma once
// Authoring record on each hair object of a customer model; read once when the strand is
// installed.
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace salon {

class HairInfo : public engine::Component {
  public:
    engine::Color32 rootColor;
    engine::Color32 centerColor1;
    engine::Color32 centerColor2;
    engine::Color32 baseColor;
    engine::Color32 tipColor;
    /// Largest random darkening per strand, in 8-bit colour steps.
    int hairVariance = 0;
    /// The strand lies behind the head.
    bool isBackHair = false;

    ENGINE_COMPONENT_NAME(HairInfo)
    void Reflect(engine::Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }
};

}  // namespace salon
