#pragma once
// One strand of the customer's hair: a smooth curve through four control points in the
// strand's own 2D space (root fixed at the origin), drawn by its ribbon. The strand has no
// per-frame step: the character holder and the tools call its operations.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/strand_accessory.h"
#include "game/hair/strand_space.h"

namespace salon {

class HairCutoffBatch;
class ShampooParticle;
struct StrandSpaces;

class Hair : public engine::Component {
  public:
    // What a tool's pass reads of every strand to see whether it can act on it, on one cache
    // line of its own: most strands are far from the finger, and this is all of them it reads.
    alignas(64) std::array<glm::vec2, 4> p{};
    float length = 0.0f;
    int goDownFramesLeft = 0;
    bool isShaved = false;
    bool wasGrabbedLastFrame = false;
    bool isBeard = false;
    bool isMustache = false;

    /// The ribbon on the same object. Held by handle: a strand whose ribbon was destroyed
    /// draws nothing and its operations that draw do nothing.
    engine::Ref<CustomLineRenderer> customLineRenderer;
    int lengthOfLineRenderer = 0;
    float curlFactor = 0.0f;
    float frizzFactor = 0.0f;
    float wetFactor = 0.0f;
    float shampooFactor = 0.0f;
    float shaveFactor = 0.0f;
    float baseWidth = 0.0f;
    bool isBackHair = false;
    engine::Color32 baseColor, centerColor1, centerColor2, tipColor;
    engine::Color32 rootColor;
    float colorOffsetTip = 0.0f;
    float colorOffsetBase = 0.0f;
    float maxLength = 0.0f;
    engine::Ref<engine::GameObject> particleObject;
    engine::Ref<engine::GameObject> dropParticleObject;
    /// Foam bubbles on this strand, at most four; the scene owns them.
    std::vector<engine::Ref<ShampooParticle>> shampooParticles;
    int bounceFrame = 0;
    int growFrame = 0;
    std::array<float, 4> distances{};
    /// Decorations following this strand, in the order they snapped.
    std::vector<engine::Ref<StrandAccessory>> accessories;

    virtual void InstallInTarget(engine::GameObject* target, float _length, float width,
                                 engine::Color32 hairBaseColor, engine::Color32 hairTipColor,
                                 engine::Color32 center1, engine::Color32 center2,
                                 engine::Color32 hairRootColor, int hairVariance, bool beard,
                                 bool mustache);
    virtual void InitialCalculations();
    virtual void UpdatePositions();
    virtual void updateCurlFactor();
    virtual void UpdateColors();
    /// Bubbles rising from the first foam bubble, with a pop heard 2 s later.
    virtual void PlayShampooParticle();
    virtual void UpdateWetParticle();
    virtual void UpdateHair();

    void BounceHair();
    void ResetHair();
    void limitLength();
    void ensureMinimumLength();
    /// Point of the curve at t (extrapolated outside [0, 1]).
    glm::vec2 LagrangeStep(float t) const;
    void updateRootColor(float factor);

    ~Hair() override;
    // Strands made together lie together in memory, for the passes over a whole head.
    static void* operator new(std::size_t size, std::align_val_t align);
    static void operator delete(void* hair, std::size_t size, std::align_val_t align);

    static engine::Color32 randomColorWithBase(engine::Color32 color, int variance);
    static engine::Color32 offsetColor(engine::Color color, float colorOffset);

    /// Where the strand lies in the world: while the spaces its holder took this frame hold
    /// (StrandList::RefreshSpaces), put together from them on the first call, else taken from
    /// the transform now.
    const StrandSpace& space() const;

    void PlayHairCutoffFromIndex(int index);
    void playParticleSystemAtPosition(const glm::vec3& position);
    /// Pops the foam once shampooFactor is negative (rinsed, dried or shaved).
    void RemoveShampoo();
    /// Lets fall the decorations that followed a point beyond `index`: that part was cut or
    /// shaved off.
    void tryRemoveAccessoriesAboveIndex(int index);

    ENGINE_COMPONENT_NAME(Hair)
    void Reflect(engine::Archive& archive) override;

  protected:
    bool wantsUpdates() const override { return false; }

  private:
    friend class StrandList;

    engine::Routine RemoveParticleAfterDelay(engine::Ref<engine::GameObject> effect, bool isDrip);
    engine::Routine PopBubblesAfterDelay(engine::Ref<engine::GameObject> effect);

    mutable StrandSpace _space;
    // _space holds while the epoch of the spaces that placed this strand (in _spaceSlot) still
    // reads _spaceStamp. A strand that goes ends them for all: their rows point at it.
    std::shared_ptr<StrandSpaces> _spaces;
    std::size_t _spaceSlot = 0;
    mutable std::uint64_t _spaceStamp = 0;
    engine::Ref<HairCutoffBatch> _cutoffBatch;  // where this strand's cut pieces are drawn
};

}  // namespace salon
