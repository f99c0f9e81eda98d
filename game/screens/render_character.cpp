/*
 * Shows one customer through a separate camera, in one of two ways. The still way goes from
 * startRender, past a frame end, to the camera's StartRender, and is completed by whoever polls
 * didFinishRender; RenderOnce does both when renderOnStart is set. The live way, PlayAnimation,
 * rebuilds the customer and waits for the same camera flag before it sets the clip moving. That
 * flag lives in RenderTextureCamera, where OnPostRender sets it and PlayAnimation clears it.
 */
#include "game/screens/render_character.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_state.h"
#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "game/audio/sound_manager.h"
#include "game/salon/character_holder.h"
#include "game/screens/render_texture_camera.h"
#include "game/styles/customer_style.h"

namespace salon {

namespace {
constexpr const char* kSelectClip = "select";
// The sound waits a little past the first drawn frame, so the face is seen before it speaks.
constexpr double kSoundDelaySeconds = 0.1;
}  // namespace

void RenderCharacter::Start() {
    if (renderOnStart) StartRoutine(RenderOnce());
}

// The poll is also the clean-up: the call that returns true has already turned the camera off and
// destroyed the model.
engine::Routine RenderCharacter::RenderOnce() {
    startRender();
    while (!didFinishRender()) co_await engine::WaitForNextFrame();
}

void RenderCharacter::initCharacter() {
    DestroyCharacter();
    const std::string path = "Characters/" + characterName;
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Log::Error("could not find: " + path);
        // Nothing is kept on failure: DestroyCharacter has emptied character and characterHolder,
        // and HoldSelectPose accepts a missing model.
        return;
    }
    engine::GameObject* model = engine::Instantiate(*prefab);
    if (!model) {
        engine::Log::Error("could not build the preview model " + path);
        return;
    }
    character = model;
    // The holder sits on this object, not on the model, so DestroyCharacter has to remove it
    // separately.
    auto* holder = gameObject()->AddComponent<CharacterHolder>();
    holder->ignoreAll = true;
    holder->character = model;
    holder->SetupHair();
    CustomerStyle::Dress(*holder, characterName, haircutName);
    characterHolder = holder;
    model->transform()->SetParent(transform(), false);
    model->transform()->SetLocalPosition(glm::vec3(0.0f));
}

void RenderCharacter::startRender() {
    // This class never sets didStartRender back to false, so later calls do nothing; PlayAnimation
    // goes round this check.
    if (didStartRender) return;
    didStartRender = true;
    initCharacter();
    HoldSelectPose();
    StartRoutine(RequestRenderAfterFrame());
}

// The request waits for the end of the frame in which the model was built, so the frame reported
// as finished is a later one.
engine::Routine RenderCharacter::RequestRenderAfterFrame() {
    co_await engine::WaitForEndOfFrame();
    if (RenderTextureCamera* camera = renderTextureCamera()) camera->StartRender();
}

// While the camera's flag stays set, further calls return true and run turnOffCamera again.
// Polling after PlayAnimation would therefore take the live customer away as soon as it is drawn.
bool RenderCharacter::didFinishRender() {
    const RenderTextureCamera* camera = renderTextureCamera();
    if (!camera || !camera->didFinishRender) return false;
    turnOffCamera();
    return true;
}

void RenderCharacter::turnOffCamera() {
    if (renderCamera) {
        renderCamera->SetEnabled(false);
        renderCamera->gameObject()->SetActive(false);
    }
    // The model is let go before the unloading, which would otherwise still find its resources in
    // use.
    DestroyCharacter();
    engine::Resources::UnloadUnused();
}

void RenderCharacter::PlayAnimation() {
    initCharacter();
    HoldSelectPose();
    if (renderCamera) {
        // turnOffCamera both disables the camera and hides its object, so both have to be undone
        // here.
        renderCamera->gameObject()->SetActive(true);
        renderCamera->SetEnabled(true);
    }
    // Only the finished flag is cleared. OnPostRender also needs shouldRender, which stays as an
    // earlier StartRender or the scene data left it.
    if (RenderTextureCamera* camera = renderTextureCamera()) camera->didFinishRender = false;
    StartRoutine(PlaySelectAfterRender());
}

engine::Routine RenderCharacter::PlaySelectAfterRender() {
    while (true) {
        const RenderTextureCamera* camera = renderTextureCamera();
        if (camera && camera->didFinishRender) break;
        co_await engine::WaitForNextFrame();
    }
    co_await engine::WaitForSeconds(kSoundDelaySeconds);
    if (!selectSoundName.empty()) SoundManager::SharedInstance().PlaySoundClip(selectSoundName);
    // The clip has been playing at speed 0 since HoldSelectPose, so raising the speed is enough to
    // set it going, right after the sound.
    if (engine::Animation* animation = characterAnimation())
        if (engine::AnimationState* select = animation->GetState(kSelectClip)) select->speed = 1.0f;
}

RenderTextureCamera* RenderCharacter::renderTextureCamera() const {
    return renderCamera ? renderCamera->GetComponent<RenderTextureCamera>() : nullptr;
}

// Looks below the model's root as well, unlike PhotoRenderer, which expects the Animation on the
// model itself.
engine::Animation* RenderCharacter::characterAnimation() const {
    return character ? character->GetComponentInChildren<engine::Animation>(true) : nullptr;
}

void RenderCharacter::HoldSelectPose() {
    engine::Animation* animation = characterAnimation();
    engine::AnimationState* select = animation ? animation->GetState(kSelectClip) : nullptr;
    if (!select) return;
    select->speed = 0.0f;
    select->time = 0.0f;
    animation->Play(kSelectClip);
}

void RenderCharacter::DestroyCharacter() {
    if (characterHolder) {
        if (characterHolder->character) engine::Destroy(characterHolder->character.get());
        engine::Destroy(characterHolder.get());
    }
    if (character) engine::Destroy(character.get());
    // With both references empty, a repeated call finds nothing to destroy, as when PlayAnimation
    // follows turnOffCamera.
    characterHolder.reset();
    character.reset();
}

void RenderCharacter::Reflect(engine::Archive& a) {
    a.Field("character", character);
    a.Field("haircutName", haircutName);
    a.Field("lowHaircutName", lowHaircutName);
    a.Field("characterName", characterName);
    a.Field("selectSoundName", selectSoundName);
    a.Field("renderCamera", renderCamera);
    a.Field("didStartRender", didStartRender);
    a.Field("characterHolder", characterHolder);
    a.Field("renderOnStart", renderOnStart);
}

}  // namespace salon
