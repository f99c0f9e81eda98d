#pragma once
// A preview of one customer: builds the character with its haircut under this object, holds
// the first pose of its "select" clip and has `renderCamera` draw it into a texture. A still
// preview renders once (startRender, then didFinishRender turns the camera off and throws the
// character away); PlayAnimation builds it again, renders it live and, once the first frame
// is drawn, lets "select" play with the customer's selection sound.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Animation;
class Camera;
}  // namespace engine

namespace salon {

class CharacterHolder;
class RenderTextureCamera;

class RenderCharacter : public engine::Component {
  public:
    /// The instantiated model, a child of this object while it is shown.
    engine::Ref<engine::GameObject> character;
    /// Preset loaded into the preview ("HairCuts/" + haircutName).
    std::string haircutName;
    std::string lowHaircutName;
    /// Model resource "Characters/" + characterName.
    std::string characterName;
    /// Played through the sound manager when PlayAnimation's clip starts; empty for none.
    std::string selectSoundName;
    /// On an object of its own (turnOffCamera hides it), with a RenderTextureCamera.
    engine::Ref<engine::Camera> renderCamera;
    bool didStartRender = false;
    engine::Ref<CharacterHolder> characterHolder;
    /// Starts the still render when the preview starts and turns the camera off once it is
    /// drawn: the scene's way to call startRender and didFinishRender.
    bool renderOnStart = false;

    /// Builds the character (a previous one goes first) with its strands and haircut.
    void initCharacter();
    /// Once per preview: builds the character and asks the camera for one render.
    void startRender();
    /// False until the camera has drawn the render asked for; then turns the camera off.
    bool didFinishRender();
    /// Disables and hides the camera, destroys the character and its holder, and releases
    /// what nothing holds any more.
    void turnOffCamera();
    /// Builds the character again and plays "select" (and the sound) once it is drawn.
    void PlayAnimation();

    ENGINE_COMPONENT_NAME(RenderCharacter)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;

  private:
    RenderTextureCamera* renderTextureCamera() const;
    engine::Animation* characterAnimation() const;
    /// Plays "select" held at its first pose.
    void HoldSelectPose();
    void DestroyCharacter();
    engine::Routine RenderOnce();
    engine::Routine RequestRenderAfterFrame();
    engine::Routine PlaySelectAfterRender();
};

}  // namespace salon
