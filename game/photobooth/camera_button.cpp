/*
 * Takes a photo when the camera button is tapped. The press stores the main camera's position, and
 * the release calls Action only if that camera has hardly moved. Action starts the flash and
 * sound, blocks other touches and starts TakeSnapshot, which renders the photo and then hands over
 * to animatePhoto. Other objects are found by name at the moment of use, and a missing one skips
 * its step.
 */
#include "game/photobooth/camera_button.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/audio/sound_manager.h"
#include "game/characters/character_animation.h"
#include "game/photobooth/background_buttons.h"
#include "game/photobooth/flash.h"
#include "game/photobooth/photo_booth_photo.h"
#include "game/photobooth/screenshot.h"
#include "game/salon/character_holder.h"
#include "game/salon/touch_handler.h"
#include "game/table/tools_table.h"

namespace salon {
namespace {

constexpr const char* kPhotoCamera = "CameraPhoto";
constexpr const char* kPrintedPhoto = "photobooth_photo";

template <typename T>
T* ComponentOf(const char* objectName) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    return go ? go->GetComponent<T>() : nullptr;
}

CharacterAnimation* Customer() {
    auto* holder = ComponentOf<CharacterHolder>("SetupScene");
    return holder ? holder->characterAnimation.get() : nullptr;
}

// Without a main camera both readings are zero, so the distance is 0 and a tap still counts.
glm::vec3 MainCameraPosition() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform()->position() : glm::vec3(0.0f);
}

}  // namespace

void CameraButton::Start() {
    // The photo camera draws only when a photo is taken.
    if (auto* photoCamera = ComponentOf<engine::Camera>(kPhotoCamera))
        photoCamera->SetEnabled(false);
}

void CameraButton::ButtonHighlighted() {
    positionWhenPressed = MainCameraPosition();
}

void CameraButton::DidSelectButton() {
    if (glm::distance(MainCameraPosition(), positionWhenPressed) <= kStillCamera) Action();
}

void CameraButton::Action() {
    const int frame = static_cast<int>(engine::Time::Current().frameCount());
    // After a press at frame 200, one at 259 is ignored and one at 260 goes on. The starting value
    // of -1000 lets a press at frame 0 through.
    if (frame - lastFrame < kFramesBetweenPhotos) return;
    // Stored before the next check, so a press refused there also restarts the wait.
    lastFrame = frame;
    if (GetComponent<Flash>() || ComponentOf<PhotoBoothPhoto>(kPrintedPhoto)) return;

    gameObject()->AddComponent<Flash>()->flash();
    SoundManager::SharedInstance().PlaySoundClip("Sounds/camera_action");
    SetBackgroundButtonsTouchable(false);
    // The routine waits before it renders, which leaves time for the face animation started below.
    StartRoutine(TakeSnapshot());
    if (CharacterAnimation* customer = Customer()) customer->PlayFaceAnimation();
    if (auto* router = ComponentOf<TouchHandler>("TouchHandler")) router->disableTouch = true;
    if (auto* table = ComponentOf<ToolsTable>("ToolsTable")) table->ForceCameraPage();
}

engine::Routine CameraButton::TakeSnapshot() {
    co_await engine::WaitForSeconds(kSnapshotDelay);
    engine::Camera* photoCamera = ComponentOf<engine::Camera>(kPhotoCamera);
    if (photoCamera) {
        // Enabled just for this one render, to keep the camera from drawing in ordinary frames.
        photoCamera->SetEnabled(true);
        photoCamera->Render();
        photoCamera->SetEnabled(false);
    }
    // The photo is drawn in this frame's render phase.
    co_await engine::WaitForEndOfFrame();
    // Looked up again because the camera may have been destroyed during the wait.
    photoCamera = ComponentOf<engine::Camera>(kPhotoCamera);
    if (photoCamera && photoCamera->targetTexture &&
        engine::Settings::GetInt("save_snapshots_enabled", 1) >= 1)
        Screenshot::SaveScreenshot(*photoCamera->targetTexture);
    engine::Resources::UnloadUnused();
    if (CharacterAnimation* customer = Customer()) customer->PlayIdleAnimation();
    // A routine of its own: it removes the flash first and waits 1.5 s before the photo slides
    // out.
    StartRoutine(animatePhoto());
}

engine::Routine CameraButton::animatePhoto() {
    if (auto* flash = GetComponent<Flash>()) flash->removeFlash();
    co_await engine::WaitForSeconds(kPhotoOutDelay);
    engine::GameObject* photo = engine::GameObject::Find(kPrintedPhoto);
    if (photo) photo->AddComponent<PhotoBoothPhoto>()->AnimatePhoto();
}

void CameraButton::Reflect(engine::Archive& a) {
    a.Field("lastFrame", lastFrame);
    a.Field("positionWhenPressed", positionWhenPressed);
}

}  // namespace salon
