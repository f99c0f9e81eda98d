/*
 * Runs the start screen as two places, the title with its play button and the wall of photos, and
 * moves a rig between them with two animation clips. GoToCharacterSelect and GoToPlayButton start
 * the moves, and isTransitioning keeps one from beginning during another. Finger events are
 * ignored until ListenAfterDelay has set _listening; after that they go to the home button or to a
 * photo. Choosing a photo sets didSelectPhoto, which closes further input, brings the picture to
 * life and leaves the scene after a delay.
 */
#include "game/screens/start_screen_controller.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_manager.h"
#include "game/core/screen_panels.h"
#include "game/core/shared_game_state.h"
#include "game/screens/auto_fade.h"
#include "game/screens/character_photo.h"
#include "game/screens/home_button.h"
#include "game/screens/photo_renderer.h"
#include "game/screens/play_button.h"

namespace salon {

namespace {

// The top element of the screen's panels under a point, if any: a panel over the wall (the
// grown-ups' gate) covers the photos and the home button beneath it.
engine::GameObject* UiUnder(glm::vec2 screenPoint) {
    engine::Graphic* top = engine::EventSystem::TopUnder(screenPoint);
    return top ? top->gameObject() : nullptr;
}
constexpr float kFadeRate = 4.0f;  // of the home button's alpha per second
constexpr int kSmallScreenWidth = 320;
constexpr int kLargeScreenWidth = 768;

void ApplySoundSetting() {
    // A setting that was never stored counts as 1, so the sound is on by default.
    engine::Audio::SetMasterVolume(engine::Settings::GetInt("sound_enabled", 1) != 0 ? 1.0f : 0.0f);
}

void SetAlpha(engine::Image& image, float alpha) {
    // The fades overshoot their ends by part of a step; the clamp keeps the stored alpha between 0
    // and 1.
    image.color.a = std::clamp(alpha, 0.0f, 1.0f);
}
}  // namespace

void StartScreenController::Awake() {
    ApplySoundSetting();
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    // Attached once here. Whether the handlers act is decided by _listening, so enabling and
    // disabling only has to change that flag.
    Listen(input->fingerDown, [this](int finger, glm::vec2 pos) { OnFingerDown(finger, pos); });
    Listen(input->fingerUp,
           [this](int finger, glm::vec2 pos, float held) { OnFingerUp(finger, pos, held); });
}

void StartScreenController::OnEnable() {
    StartRoutine(ListenAfterDelay());
}

void StartScreenController::OnDisable() {
    _listening = false;
}

void StartScreenController::OnApplicationPause(bool paused) {
    // Read again on resuming, so a setting changed during the pause takes effect.
    if (!paused) ApplySoundSetting();
}

engine::Routine StartScreenController::ListenAfterDelay() {
    co_await engine::WaitForSeconds(kListenDelay);
    // Start switches this collider off, so the play button cannot be pressed before the delay is
    // over.
    EnablePlayButtonCollider(true);
    _listening = true;
}

void StartScreenController::Start() {
    const int width = engine::Screen::Current().width;
    // A width of 768 still takes homeButtonLow and 769 takes homeButtonHigh; the object of the
    // other one is destroyed below.
    const bool large = width > kLargeScreenWidth;
    homeButton = large ? homeButtonHigh : homeButtonLow;
    if (engine::Image* unused = (large ? homeButtonLow : homeButtonHigh).get())
        engine::Destroy(unused->gameObject());
    if (homeButton && width <= kSmallScreenWidth)
        if (auto* rect = homeButton->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(rect->sizeDelta() * 0.5f);
    // Must follow the halving for small screens: ScaleUpHomeButton and ResetHomeButton work from
    // this stored rectangle and would otherwise bring back the full size.
    if (homeButton) homeButtonNormalRect = RectTransformToRect(*homeButton);

    if (playButton)
        if (auto* button = playButton->GetComponent<PlayButton>())
            button->startScreenController = this;
    EnablePlayButtonCollider(false);
    SharedGameState& state = SharedGameState::Instance();
    state.forceHighFPS(true);

    if (state.didShowStartScreen) {
        if (PlayRigClip(kToCharactersClip)) {
            // No null checks are needed: PlayRigClip returned true only after it found the
            // animation and this state.
            engine::AnimationState* flight =
                camerGroup->GetComponent<engine::Animation>()->GetState(kToCharactersClip);
            // On a return visit the clip is put at its end, so the rig stands at the photos
            // without the flight.
            flight->time = flight->length();
        }
        if (homeButton) {
            homeButton->gameObject()->SetActive(true);
            // Full alpha matters beyond the look, because IsHomeButtonActive refuses presses on a
            // button that is not opaque.
            SetAlpha(*homeButton, 1.0f);
        }
        characterPhotosDisabled = false;
    } else {
        if (homeButton) homeButton->gameObject()->SetActive(false);
        quonnews = StartRoutine(ShowQuonNewsAfterDelay(1.0f));
    }
}

void StartScreenController::Update() {
    engine::Input* input = engine::Input::Current();
    if (!input || isTransitioning || !input->backKeyHeld() || ScreenPanels::OwnBackKey(*input))
        return;
    // The key counts for as long as it is held. GoToPlayButton sets isTransitioning at once, which
    // keeps the following frames out.
    if (IsHomeButtonShown()) GoToPlayButton();
}

bool StartScreenController::IsHomeButtonShown() const {
    return homeButton && homeButton->gameObject()->activeSelf();
}

// False means that nothing was started. The transitions then skip WaitForRig and finish at once,
// so a missing rig or clip does not block the screen.
bool StartScreenController::PlayRigClip(const char* clip) {
    engine::Animation* animation =
        camerGroup ? camerGroup->GetComponent<engine::Animation>() : nullptr;
    if (!animation || !animation->GetState(clip)) {
        engine::Log::Warning(std::string("could not find: ") + clip);
        return false;
    }
    animation->Play(clip);
    return true;
}

// The first test comes a frame after the clip was started. The rig is looked up again each round,
// so losing it ends the wait.
engine::Routine StartScreenController::WaitForRig() {
    do {
        co_await engine::WaitForNextFrame();
    } while (camerGroup && camerGroup->GetComponent<engine::Animation>() &&
             camerGroup->GetComponent<engine::Animation>()->isPlaying());
}

void StartScreenController::EnablePlayButtonCollider(bool enabled) {
    if (!playButton) return;
    if (auto* collider = playButton->GetComponent<engine::Collider>())
        collider->SetEnabled(enabled);
}

void StartScreenController::GoToCharacterSelect() {
    if (isTransitioning) return;
    EnablePlayButtonCollider(false);
    isTransitioning = true;
    hideQuonNews();
    StartRoutine(transitionToCharacters());
    // Runs beside the flight: the photos open after kPhotosPickableAfter or when the flight ends,
    // whichever comes first. A photo can therefore be chosen before the rig arrives.
    StartRoutine(enableCharacters());
}

engine::Routine StartScreenController::transitionToCharacters() {
    if (PlayRigClip(kToCharactersClip)) co_await WaitForRig();
    transitionToCharacterSelectDidFinish();
}

engine::Routine StartScreenController::enableCharacters() {
    co_await engine::WaitForSeconds(kPhotosPickableAfter);
    characterPhotosDisabled = false;
}

void StartScreenController::transitionToCharacterSelectDidFinish() {
    // A photo was chosen during the flight. The home button is not brought in and isTransitioning
    // stays true, which blocks the back key and both moves while the scene is being left.
    if (didSelectPhoto) return;
    FadeInHomeButton();
    if (homeButton) homeButton->gameObject()->SetActive(true);
    isTransitioning = false;
    characterPhotosDisabled = false;
}

void StartScreenController::GoToPlayButton() {
    if (isTransitioning) return;
    // Stays off during the move; transitionToPlayButtonDidFinish turns it on again when the rig is
    // back at the title.
    EnablePlayButtonCollider(false);
    characterPhotosDisabled = true;
    isTransitioning = true;
    showQuonNews();
    if (playButton) playButton->SetActive(true);
    FadeOutHomeButton();
    StartRoutine(transitionToPlayButton());
}

engine::Routine StartScreenController::transitionToPlayButton() {
    if (PlayRigClip(kToPlayButtonClip)) co_await WaitForRig();
    transitionToPlayButtonDidFinish();
}

void StartScreenController::transitionToPlayButtonDidFinish() {
    isTransitioning = false;
    characterPhotosDisabled = true;
    EnablePlayButtonCollider(true);
}

void StartScreenController::showQuonNews() {
    quonnews = StartRoutine(ShowQuonNewsAfterDelay(1.0f));
}

void StartScreenController::hideQuonNews() {
    StopRoutine(quonnews);
    quonnews = {};
}

engine::Routine StartScreenController::ShowQuonNewsAfterDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
}

void StartScreenController::FadeInHomeButton() {
    StartRoutine(fadeInGUITexture(homeButton));
}

void StartScreenController::FadeOutHomeButton() {
    StartRoutine(fadeOutGUITexture(homeButton));
}

// The image is taken by value, so the routine holds its own reference across frames, and testing
// it each round ends the fade if the button is destroyed.
engine::Routine StartScreenController::fadeInGUITexture(engine::Ref<engine::Image> image) {
    float alpha = 0.0f;
    while (image) {
        // At 60 frames a second a step adds about 0.067, so the button is opaque after some 15
        // frames, a quarter of a second.
        alpha += kFadeRate * engine::Time::Current().deltaTime();
        SetAlpha(*image, alpha);
        if (alpha >= 1.0f) co_return;
        co_await engine::WaitForNextFrame();
    }
}

engine::Routine StartScreenController::fadeOutGUITexture(engine::Ref<engine::Image> image) {
    float alpha = 1.0f;
    while (image && alpha > 0.0f) {
        alpha -= kFadeRate * engine::Time::Current().deltaTime();
        SetAlpha(*image, alpha);
        if (alpha > 0.0f) co_await engine::WaitForNextFrame();
    }
    // Hiding the object makes IsHomeButtonShown false, so neither a tap nor the back key counts as
    // going home at the title.
    if (image) image->gameObject()->SetActive(false);
}

bool StartScreenController::IsHomeButtonActive() const {
    // A button that is still fading is visible but cannot be pressed.
    return homeButton && homeButton->color.a >= 1.0f;
}

void StartScreenController::ScaleUpHomeButton() {
    if (!homeButton) return;
    auto* rect = homeButton->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Worked out from the stored rectangle, not the current size, so repeated presses do not add
    // up: a width of 100 becomes 110 each time.
    rect->SetSizeDelta(homeButtonNormalRect.size() * 1.1f);
    rect->SetAnchoredPosition(homeButtonNormalRect.min());
}

void StartScreenController::ResetHomeButton() {
    if (!homeButton) return;
    auto* rect = homeButton->GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetSizeDelta(homeButtonNormalRect.size());
    rect->SetAnchoredPosition(homeButtonNormalRect.min());
}

engine::Rect StartScreenController::GetScreenRect(const engine::Image& image) {
    return HomeButton::GetScreenRect(image);
}

engine::Rect StartScreenController::RectTransformToRect(const engine::Image& image) {
    auto* rect = image.GetComponent<engine::RectTransform>();
    return rect ? HomeButton::RectTransformToRect(*rect) : engine::Rect{};
}

// Null when a panel element lies under the finger, when the ray hits nothing, or when the object
// hit is not one of PhotoRenderer's frames. Comparing with that list keeps other colliders in the
// scene from counting as photos.
engine::GameObject* StartScreenController::photoFrameForFingerPos(glm::vec2 fingerPos) const {
    engine::Camera* camera = engine::Camera::main();
    auto* renderer = renderCharacters ? renderCharacters->GetComponent<PhotoRenderer>() : nullptr;
    if (!camera || !renderer || UiUnder(fingerPos)) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({fingerPos, 0.0f}), hit)) return nullptr;
    engine::GameObject* hitObject = hit.collider ? hit.collider->gameObject() : nullptr;
    for (const auto& frame : renderer->photoFrames)
        if (frame && frame.get() == hitObject) return frame.get();
    return nullptr;
}

void StartScreenController::OnFingerDown(int fingerIndex, glm::vec2 fingerPos) {
    if (!_listening) return;
    engine::GameObject* ui = UiUnder(fingerPos);
    // An element above the button takes the press away from it; the button's own graphic does not
    // count as covering it.
    if (IsHomeButtonShown() && IsHomeButtonActive() && (!ui || ui == homeButton->gameObject()) &&
        GetScreenRect(*homeButton).Contains(fingerPos)) {
        homeButtonDown = true;
        // Only this finger, lifted over the button, completes the press in OnFingerUp.
        homeButtonDownFingerIndex = fingerIndex;
        ScaleUpHomeButton();
    }
    if (characterPhotosDisabled || didSelectPhoto) return;
    if (engine::GameObject* frame = photoFrameForFingerPos(fingerPos)) activePhoto = frame;
}

void StartScreenController::OnFingerUp(int fingerIndex, glm::vec2 fingerPos, float) {
    if (!_listening || didSelectPhoto) return;
    if (homeButtonDown) {
        const bool sameFinger = fingerIndex == homeButtonDownFingerIndex;
        // Sliding off the button before lifting cancels the press, though ResetHomeButton still
        // restores its size.
        if (sameFinger && homeButton && GetScreenRect(*homeButton).Contains(fingerPos)) {
            SoundManager::SharedInstance().PlaySoundClip("Sounds/ui_button_pressed");
            GoToPlayButton();
        }
        if (sameFinger) ResetHomeButton();
        homeButtonDown = false;
    }
    engine::GameObject* frame = photoFrameForFingerPos(fingerPos);
    // The finger has to go up over the frame it went down on. Lifting away from the frames forgets
    // the press, and lifting over a different frame chooses nothing.
    if (!frame)
        activePhoto = nullptr;
    else if (frame == activePhoto.get())
        ChooseIfSamePhoto(frame);
}

void StartScreenController::ChooseIfSamePhoto(engine::GameObject* frame) {
    // renderCharacters needs no test: the frame came from photoFrameForFingerPos, which returns
    // one only after it found the PhotoRenderer there.
    if (auto* renderer = renderCharacters->GetComponent<PhotoRenderer>())
        renderer->AnimatePhoto(frame);
    // Never cleared in this class, so from here on OnFingerUp ignores photos and home button
    // alike.
    didSelectPhoto = true;
    characterPhotosDisabled = true;
    StartRoutine(loadScene(frame->GetComponent<CharacterPhoto>()));
    FadeOutHomeButton();
}

engine::Routine StartScreenController::loadScene(engine::Ref<CharacterPhoto> photo) {
    // Leaves the animation and sound started by AnimatePhoto some time before the scene changes.
    co_await engine::WaitForSeconds(kCheerTime);
    // The frame may have had no record, or the record may have gone during the wait; the salon is
    // then loaded without a customer being chosen here.
    if (photo)
        photo->Choose();
    else
        AutoFade::LoadLevel("Salon");
}

void StartScreenController::Reflect(engine::Archive& a) {
    a.Field("playButton", playButton);
    a.Field("homeButtonLow", homeButtonLow);
    a.Field("homeButtonHigh", homeButtonHigh);
    a.Field("camerGroup", camerGroup);
    a.Field("renderCharacters", renderCharacters);
    // The progress flags are written out but never read back, so scene data cannot start the
    // screen in the middle of a move.
    if (a.isReading()) return;
    a.Field("isTransitioning", isTransitioning);
    a.Field("didSelectPhoto", didSelectPhoto);
    a.Field("characterPhotosDisabled", characterPhotosDisabled);
    a.Field("homeButtonDown", homeButtonDown);
}

}  // namespace salon
