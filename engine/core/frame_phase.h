#pragma once
// The order of one frame. Engine::Step walks these phases in this order. Inside a phase the
// modules' BeforePhase run, then the phase's own work, then the modules' AfterPhase; modules go
// by their ModuleSlot (below; one slot in the order added), components in creation order. The
// slot doing a phase's work is in brackets; object_lifecycle_test records a whole frame.
//
//  Input       [Audio] the sound clock advances, then [Input] platform events become input
//              state and finger, swipe and key events fire
//  Start       Start of components enabled since the last frame (and of those they add)
//  Update      Update of every enabled component on an active object
//  Routines    routines waiting for the next frame, seconds or a condition, then [Tween]
//              tweens advance
//  Animation   [Animation] players pose their objects
//  LateUpdate  followers add their offsets on top of the pose
//  Destroy     deferred destroys take effect
//  Render      [Cameras] cameras by depth into their target textures or the screen, then
//              OnPostRender; [Canvases] canvases into their target textures, then the screen
//  GUI         [Gui] OnGUI of components (immediate-mode drawing)
//  EndOfFrame  routines waiting for the end of the frame, then [Cameras] the screen overlays
//              queued during the frame (full-screen fades) over everything
//  Present     a requested scene change happens; the platform shows the frame after Step
namespace engine {

enum class FramePhase {
    Input,
    Start,
    Update,
    Routines,
    Animation,
    LateUpdate,
    Destroy,
    Render,
    GUI,
    EndOfFrame,
    Present,
};

inline constexpr FramePhase kFramePhases[] = {
    FramePhase::Input,     FramePhase::Start,      FramePhase::Update,  FramePhase::Routines,
    FramePhase::Animation, FramePhase::LateUpdate, FramePhase::Destroy, FramePhase::Render,
    FramePhase::GUI,       FramePhase::EndOfFrame, FramePhase::Present,
};

const char* FramePhaseName(FramePhase phase);

/// Where a module runs among the other modules inside every phase: lower slots first, modules
/// of one slot in the order they were added.
enum class ModuleSlot {
    Audio,      // the sound clock advances before this frame's input can start a sound
    Input,      // platform events become input state; finger, swipe and key events fire
    Tween,      // tweens advance after the routines
    Animation,  // players pose their objects
    Cameras,    // cameras by depth; the screen overlays at the end of the frame
    Canvases,   // canvases over the cameras' image, into their target textures or the screen
    Gui,        // immediate-mode drawing over the canvases
};

/// A subsystem that takes part in the frame (input, tweens, animation, audio, rendering).
/// Before runs ahead of the phase's built-in work, After behind it.
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    virtual ModuleSlot slot() const = 0;
    virtual void BeforePhase(FramePhase phase) {}
    virtual void AfterPhase(FramePhase phase) {}
    /// A scene is about to be unloaded: drop anything that refers into it.
    virtual void OnSceneUnloading(class Scene& scene) {}
};

}  // namespace engine
