#pragma once
// What a tool behaviour works on, and all it reaches of the character holder (which is one):
// the customer's strands, the settling frames it asks for, the tool sounds, the head collider
// and its fellow behaviours. The finger reaches a behaviour as the positions given to Action.
#include <array>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/core/active_tool.h"
#include "game/hair/strand_list.h"

namespace salon {

class CharacterAnimation;
class ToolImplementation;
class ToolSounds;

/// Indexed by ActiveTool; kNoTool's slot, and that of a tool without a behaviour, stay empty.
using ToolImplementations = std::array<std::unique_ptr<ToolImplementation>, kToolCount>;

class ToolContext {
  public:
    /// Head hair, then beard, then mustache, in the order found.
    StrandList hairs;
    /// Strands installed (slots of `hairs`, gone ones included).
    int hairCount = 0;
    /// Frames of settling still to run once no finger is down; tools set it to 10 after acting.
    int hairUpdates = 0;
    /// Tool sound player of "Sounds"; stopped whenever a touch on the character ends.
    engine::Ref<ToolSounds> toolSounds;
    /// The customer's reactions; tools call them while they act.
    engine::Ref<CharacterAnimation> characterAnimation;
    /// "HeadCollider"; tools read its position and collider.
    engine::Ref<engine::GameObject> headCollider;
    /// The shaver borrows the scissors' behaviour from here.
    ToolImplementations toolImplementations;

  protected:
    ToolContext();
    ~ToolContext();
};

}  // namespace salon
