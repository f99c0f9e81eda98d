#pragma once
// The start screen's framed photos are live renders, not stored pictures: each customer is
// built in turn with the haircut it arrives with, posed on the first frame of its "select"
// clip, rendered once into a small pooled texture that becomes its frame's picture, and
// thrown away again, one customer every two frames. When the last photo is done the screen
// is uncovered and the frames can be tapped. The chosen customer is built once more and
// rendered live while it plays "select" and says hello.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace salon {

class CharacterHolder;
class CharacterPhoto;

class PhotoRenderer : public engine::Component {
  public:
    /// Photo frames, each with a CharacterPhoto and a collider; set in the scene.
    std::vector<engine::Ref<engine::GameObject>> photoFrames;
    /// Renders renderNode into a photo; disabled but for the one render (and the live photo).
    engine::Ref<engine::Camera> renderCamera;
    /// Where the customer being photographed stands, in view of renderCamera only.
    engine::Ref<engine::GameObject> renderNode;
    engine::Ref<engine::GameObject> character;
    engine::Ref<CharacterHolder> characterHolder;
    /// The finished photos, in render order.
    std::vector<std::shared_ptr<engine::RenderTexture>> renderTextures;
    /// The records of photoFrames, in the same order.
    std::vector<engine::Ref<CharacterPhoto>> characterPhotos;
    engine::RoutineHandle renderCharacterCoroutine;
    /// The next record to render.
    int currentIndex = 0;

    void LoadCharacterPhotos();
    /// Starts the next photo, or uncovers the screen once all are done.
    void RenderAllCharacters();
    bool HasFinishedRenderingCharacters() const;
    /// A square pooled texture: 256 pixels on screens up to 1024 wide, else 512.
    std::shared_ptr<engine::RenderTexture> GetRenderTexture() const;
    void ResetCharacterAndHolder();
    /// Builds `p`'s customer under renderNode, holding the first pose of "select".
    void InitCharacter(const CharacterPhoto& p);
    /// The chosen frame comes alive; an object that is no frame changes nothing.
    void AnimatePhoto(engine::GameObject* photo);

    ENGINE_COMPONENT_NAME(PhotoRenderer)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine RenderCharacter(engine::Ref<CharacterPhoto> cPhoto);
    engine::Routine InitCharacterAndAnimatePhoto(engine::Ref<CharacterPhoto> photo);
    /// Makes `texture` the camera's target and the picture of `photo`'s frame.
    void AimCameraAt(const CharacterPhoto& photo, std::shared_ptr<engine::RenderTexture> texture);
    /// Every photo is done: lift the cover and let the frames be tapped.
    void UncoverStartScreen();
    void SetFrameColliders(bool enabled);
};

}  // namespace salon
