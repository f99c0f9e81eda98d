#pragma once
// Runs the start screen: the camera rig flies between the title (logo and play button) and
// the wall of customer photos; a tap on a photo chooses that customer, who cheers for two
// seconds before the salon loads. The 2D home button and the back key fly back to the title.
// Coming back from the salon opens straight at the photos.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/rect.h"

namespace engine {
class Image;
}

namespace salon {

class CharacterPhoto;

class StartScreenController : public engine::Component {
  public:
    static constexpr const char* kToCharactersClip = "StartScreenCameraToCharacters";
    static constexpr const char* kToPlayButtonClip = "StartScreenCameraToPlayButton";
    /// Touches are heard this long after each enabling.
    static constexpr float kListenDelay = 1.2f;
    /// How long into the flight to the photos they can be picked.
    static constexpr float kPhotosPickableAfter = 0.5f;
    /// How long the chosen customer cheers before the salon loads.
    static constexpr float kCheerTime = 2.0f;

    /// The 3D play button, with a PlayButton and a collider.
    engine::Ref<engine::GameObject> playButton;
    /// The home button in use, picked at start from the two below.
    engine::Ref<engine::Image> homeButton;
    engine::Ref<engine::Image> homeButtonLow;
    engine::Ref<engine::Image> homeButtonHigh;
    /// The camera rig with both flight clips.
    engine::Ref<engine::GameObject> camerGroup;
    /// The object with the PhotoRenderer whose frames are the tappable photos.
    engine::Ref<engine::GameObject> renderCharacters;
    bool isTransitioning = false;
    bool didSelectPhoto = false;
    /// The frame under the finger when it went down.
    engine::Ref<engine::GameObject> activePhoto;
    bool characterPhotosDisabled = true;
    bool homeButtonDown = false;
    int homeButtonDownFingerIndex = 0;
    /// The home button's anchored position and size at rest.
    engine::Rect homeButtonNormalRect;
    engine::RoutineHandle quonnews;

    void GoToCharacterSelect();
    void GoToPlayButton();
    void EnablePlayButtonCollider(bool enabled);
    void transitionToPlayButtonDidFinish();
    void transitionToCharacterSelectDidFinish();
    void showQuonNews();
    void hideQuonNews();
    void FadeInHomeButton();
    void FadeOutHomeButton();
    bool IsHomeButtonActive() const;
    void ScaleUpHomeButton();
    void ResetHomeButton();
    static engine::Rect GetScreenRect(const engine::Image& image);
    static engine::Rect RectTransformToRect(const engine::Image& image);
    /// The photo frame the main camera sees at the screen point, or null.
    engine::GameObject* photoFrameForFingerPos(glm::vec2 fingerPos) const;

    void OnFingerDown(int fingerIndex, glm::vec2 fingerPos);
    void OnFingerUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown);

    ENGINE_COMPONENT_NAME(StartScreenController)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Routine ListenAfterDelay();
    engine::Routine ShowQuonNewsAfterDelay(float delay);
    engine::Routine transitionToCharacters();
    engine::Routine enableCharacters();
    engine::Routine transitionToPlayButton();
    engine::Routine loadScene(engine::Ref<CharacterPhoto> photo);
    engine::Routine fadeInGUITexture(engine::Ref<engine::Image> image);
    engine::Routine fadeOutGUITexture(engine::Ref<engine::Image> image);
    /// Plays `clip` on the rig; false (and a warning) when it has no such clip.
    bool PlayRigClip(const char* clip);
    /// Waits until the rig's clips have stopped.
    engine::Routine WaitForRig();
    bool IsHomeButtonShown() const;
    void ChooseIfSamePhoto(engine::GameObject* frame);

    /// The finger handlers act only from kListenDelay after enabling.
    bool _listening = false;
};

}  // namespace salon
