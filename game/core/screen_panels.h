#pragma once
// The panels that cover the whole screen while they are up: the gallery, the grown-ups'
// panel, the grown-ups' gate. The scene under one leaves the back key to it, also for as
// long as a back key that closed a panel stays held, so that one press of Escape closes the
// gallery without also sending the start screen back to its title.
namespace engine {
class Input;
}

namespace salon {

class ScreenPanels {
  public:
    /// Marks `panel` as up or gone. A panel also says it is gone when it is destroyed.
    static void SetOpen(const void* panel, bool open);
    static bool AnyOpen();
    /// Whether the back key of this frame belongs to a panel rather than to the scene.
    static bool OwnBackKey(const engine::Input& input);
};

}  // namespace salon
