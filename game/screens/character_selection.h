#pragma once
// A swipe carousel of photos for a development scene: the carousel's children stand in a row
// 2.4 apart, follow a dragging finger, and glide back so that the photo of `currentPage`
// comes to x = 0, each scaled by its distance from the carousel. A quick swipe turns one page
// (four pages, 0..3); a longer drag settles on the photo nearest the middle. A tap on a photo
// spins the photo of the page once and then loads "CharacterInstanceTest".
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace salon {

class CharacterSelection : public engine::Component {
  public:
    /// Lifts held at least this long are drags that settle on the nearest photo, seconds.
    static constexpr float kSwipeTime = 0.3f;
    /// A lift within this many pixels of the finger's start is a tap.
    static constexpr float kTapDistance = 10.0f;
    static constexpr float kPhotoSpacing = 2.4f;
    static constexpr int kLastPage = 3;

    /// The carousel's children, in child order, once it has started.
    std::vector<engine::Ref<engine::GameObject>> photos;
    int currentPage = 0;
    bool isDragging = false;
    /// Screen position, pixels, where the finger went down.
    glm::vec2 startPosition{0.0f};

    /// Loads "CharacterInstanceTest" at once, without a fade.
    void LoadLevel();

    /// Finger handlers (finger index, screen position in pixels, seconds held).
    void OnFingerDown(int fingerIndex, glm::vec2 fingerPos);
    void OnFingerMove(int fingerIndex, glm::vec2 fingerPos);
    void OnFingerUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown);

    /// The uniform x/y scale of a photo `distance` from the carousel: max(0.1, 2 - 0.25 d).
    static float ScaleForDistance(float distance);

    ENGINE_COMPONENT_NAME(CharacterSelection)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    /// Index of the photo with world x nearest 0 (photos 99 or more away never), or -1.
    int ClosestPage() const;
    engine::GameObject* PhotoOfPage() const;
    void SpinPhotoOfPage();
    void ScalePhotos();
    void GlideTowardsPage();
};

}  // namespace salon
