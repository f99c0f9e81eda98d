#pragma once
// The engine module that moves every enabled Animation on by the frame time and poses its
// objects, in the Animation phase (after routines and tweens, before LateUpdate). Players add
// themselves when enabled; the app installs the module at start-up, and a player enabled
// without it installs it on the spot (fine in tests; the app should not rely on it, as a
// module may not be added while the engine walks its modules).
#include <vector>

#include "engine/core/frame_phase.h"

namespace engine {

class Animation;
class Engine;

class AnimationModule final : public EngineModule {
  public:
    /// Adds the module to `engine` (registering the clip loader) unless it has one; returns it.
    static AnimationModule& Install(Engine& engine);
    /// The current engine's module, or null.
    static AnimationModule* Current();

    ModuleSlot slot() const override { return ModuleSlot::Animation; }
    void BeforePhase(FramePhase phase) override;

  private:
    friend class Animation;
    void Add(Animation* player);
    void Remove(Animation* player);

    std::vector<Animation*> players_;
};

}  // namespace engine
