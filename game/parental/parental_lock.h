#pragma once
// The older gate: a card over a dimmed screen asks for a two-finger swipe in one direction,
// drawn with the immediate-mode GUI. It closes after the first gesture that began after it
// appeared, right or wrong, and tells OnComplete whether the last swipe went the asked way.
//
//   ParentalLock::Show([](bool passed) { if (passed) OpenSettings(); });
//
// One gate at a time (`visible`); it is made from the prefab "Prefabs/ParentalLock".
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/input/two_finger_swipe.h"
#include "engine/platform/publisher_service.h"

namespace engine {
class Texture;
}  // namespace engine

namespace salon {

using ParentalLockDelegate = std::function<void(bool)>;

class ParentalLock : public engine::Component {
  public:
    enum ParentalLockSize : int { Small = 0, Medium = 1, Large = 2 };

    static constexpr const char* kPrefab = "Prefabs/ParentalLock";

    /// Opens a gate unless one is up; `onComplete` gets the result when it closes.
    static void Show(ParentalLockDelegate onComplete);
    /// A gate is on screen.
    static bool visible;

    /// Large on an extra-high-density screen of more than 800 x 800 pixels; Medium on a high
    /// density or a screen more than 600 wide; else Small.
    static ParentalLockSize SizeFor(engine::PublisherService::DensityClass resolution, int width,
                                    int height);
    /// "-hd2", "-hd" or nothing, after the background's resource name.
    static const char* TextureSuffix(ParentalLockSize size);
    /// Content scale 4, 2, 1; title font 80, 40, 20; message font 52, 26, 13.
    static int ContentScale(ParentalLockSize size);
    static int TitleFontSize(ParentalLockSize size);
    static int MessageFontSize(ParentalLockSize size);

    ParentalLockSize size() const;
    /// The direction text's key in "My/lang".
    const char* DirectionKey() const;

    /// The background's resource name, before the size suffix.
    std::string backgroundName = "Textures/parental_lock";
    int fontPadding = 2;
    std::shared_ptr<engine::Texture> background;
    engine::PublisherService::DensityClass resolution = engine::PublisherService::kMdpi;
    bool guiActive = true;
    ParentalLockDelegate OnComplete;
    engine::SwipeDirection direction = engine::SwipeDirection::Right;
    bool result = false;
    float startTime = 0.0f;
    int fingersDown = 0;

    void OnTwoFingerSwipe(engine::SwipeDirection swipe);
    void OnFingerDown(int finger, glm::vec2 position);
    void OnFingerUp(int finger, glm::vec2 position, float timeHeldDown);

    ENGINE_COMPONENT_NAME(ParentalLock)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;
    void OnDestroy() override;

  private:
    engine::Routine Close();

    bool multiTouchBefore_ = true;
};

}  // namespace salon
