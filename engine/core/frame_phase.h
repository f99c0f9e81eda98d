#pragma once
// The order of one frame. Engine::Step walks these phases in this order and nothing else
// decides it:
//
//  Input       platform events become input state; finger, swipe and key events fire
//  Start       Start of components enabled since the last frame (and of those they add)
//  Update      Update of every enabled component on an active object, in creation order
//  Routines    routines waiting for the next frame, seconds or a condition; tweens advance
//  Animation   animation players pose their objects
//  LateUpdate  followers add their offsets on top of the pose
//  Destroy     deferred destroys take effect
//  Render      cameras by depth, then canvases
//  GUI         OnGUI of components (immediate-mode drawing)
//  EndOfFrame  routines waiting for the end of the frame (full-screen fades draw here)
//  Present     the frame is shown; a requested scene change happens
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

/// A subsystem that takes part in the frame (input, tweens, animation, audio, rendering).
/// Before runs ahead of the phase's built-in work, After behind it.
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    virtual void BeforePhase(FramePhase phase) {}
    virtual void AfterPhase(FramePhase phase) {}
    /// A scene is about to be unloaded: drop anything that refers into it.
    virtual void OnSceneUnloading(class Scene& scene) {}
};

}  // namespace engine
