/*
 * Turns a list of customer records into pictures one at a time, by a chain: RenderAllCharacters
 * takes the record at currentIndex and starts a RenderCharacter routine, which ends by calling
 * RenderAllCharacters again, until the index reaches the end and the start screen is uncovered.
 * The customers share one camera, one model slot and one holder, so a model is removed before the
 * next is built. The textures collected on the way go back to the pool in OnDestroy. A tap arrives
 * later through AnimatePhoto, which reuses the same building and aiming steps for a live picture.
 */
#include "game/screens/photo_renderer.h"

#include "engine/anim/animation.h"
#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "game/audio/sound_manager.h"
#include "game/core/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/screens/character_photo.h"
#include "game/screens/fade_in_start_scene.h"
#include "game/styles/customer_style.h"

namespace salon {

namespace {
constexpr const char* kSelectClip = "select";
// The frame's own answer to the tap, when it has one.
constexpr const char* kChosenClip = "photo_chosen";

void SetCollider(engine::GameObject* frame, bool enabled) {
    if (!frame) return;
    if (auto* collider = frame->GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

// Null unless the model's own object has an Animation with that clip, so callers can use GetState
// without another check.
engine::Animation* SelectAnimationOf(engine::GameObject* model) {
    if (!model) return nullptr;
    auto* animation = model->GetComponent<engine::Animation>();
    return animation && animation->GetState(kSelectClip) ? animation : nullptr;
}
}  // namespace

void PhotoRenderer::Start() {
    LoadCharacterPhotos();
    // With three records this leaves currentIndex at 1, so the loop below finds rendering
    // unfinished and keeps the colliders off until UncoverStartScreen.
    RenderAllCharacters();
    // With one frame its render has just started and counts as done already.
    for (const auto& frame : photoFrames) {
        if (!frame) continue;
        frame->SetActive(true);
        SetCollider(frame.get(), HasFinishedRenderingCharacters());
    }
}

// A frame without a record is logged and left out, so characterPhotos can be shorter than
// photoFrames and an index into one need not fit the other.
void PhotoRenderer::LoadCharacterPhotos() {
    currentIndex = 0;
    characterPhotos.clear();
    renderTextures.clear();
    for (const auto& frame : photoFrames) {
        if (!frame) continue;
        if (auto* photo = frame->GetComponent<CharacterPhoto>())
            characterPhotos.emplace_back(photo);
        else
            engine::Log::Warning("photo frame without CharacterPhoto: " + frame->name());
        SetCollider(frame.get(), false);
    }
}

void PhotoRenderer::RenderAllCharacters() {
    StopRoutine(renderCharacterCoroutine);
    renderCharacterCoroutine = {};
    if (HasFinishedRenderingCharacters()) {
        UncoverStartScreen();
        return;
    }
    engine::Ref<CharacterPhoto> next = characterPhotos[static_cast<std::size_t>(currentIndex)];
    // Advanced before the render begins, so currentIndex counts the photos started, not those
    // finished.
    ++currentIndex;
    renderCharacterCoroutine = StartRoutine(RenderCharacter(std::move(next)));
}

bool PhotoRenderer::HasFinishedRenderingCharacters() const {
    // With five records this turns true when the fifth is handed out, while its render is still
    // running. An empty list is finished at once.
    return currentIndex >= static_cast<int>(characterPhotos.size());
}

std::shared_ptr<engine::RenderTexture> PhotoRenderer::GetRenderTexture() const {
    const int size = engine::Screen::Current().width <= 1024 ? 256 : 512;
    return engine::RenderTexture::GetTemporary(size, size, 16);
}

void PhotoRenderer::UncoverStartScreen() {
    if (engine::GameObject* cover = engine::GameObject::Find("CoverPlane")) cover->SetActive(false);
    // The white cover fades away from here.
    if (auto* fade = GetComponent<FadeInStartScene>()) fade->keepFlash = false;
    SetFrameColliders(true);
    // StartScreenController reads this flag in its Start: once it is set, a later visit opens at
    // the photos instead of the title.
    SharedGameState::Instance().didShowStartScreen = true;
}

void PhotoRenderer::SetFrameColliders(bool enabled) {
    for (const auto& frame : photoFrames) SetCollider(frame.get(), enabled);
}

void PhotoRenderer::AimCameraAt(const CharacterPhoto& photo,
                                std::shared_ptr<engine::RenderTexture> texture) {
    if (photo.photo)
        if (auto* picture = photo.photo->GetComponent<engine::Renderer>())
            picture->material()->mainTexture = texture;
    if (!renderCamera) return;
    // Moved last, after the picture above has taken its own share of the texture.
    renderCamera->targetTexture = std::move(texture);
    renderCamera->SetEnabled(true);
}

// An empty record skips the drawing but still passes the turn on, so one lost photo does not stop
// the chain before the screen is uncovered.
engine::Routine PhotoRenderer::RenderCharacter(engine::Ref<CharacterPhoto> cPhoto) {
    std::shared_ptr<engine::RenderTexture> texture = GetRenderTexture();
    if (cPhoto) {
        AimCameraAt(*cPhoto, texture);
        InitCharacter(*cPhoto);
        if (renderCamera) renderCamera->Render();
    }
    co_await engine::WaitForEndOfFrame();

    if (renderCamera) {
        renderCamera->SetEnabled(false);
        renderCamera->targetTexture.reset();
    }
    // Kept so that OnDestroy can return it to the pool; the camera has already let go of it.
    renderTextures.push_back(std::move(texture));
    ResetCharacterAndHolder();
    co_await engine::WaitForEndOfFrame();

    engine::Resources::UnloadUnused();
    RenderAllCharacters();
}

void PhotoRenderer::ResetCharacterAndHolder() {
    // The holder lives on the model, so the model takes it along.
    if (characterHolder && characterHolder->character) character = characterHolder->character;
    characterHolder = nullptr;
    if (!character) return;
    // Hidden first, so it is out of view whatever moment the destruction takes effect.
    character->SetActive(false);
    engine::Destroy(character.get());
    character = nullptr;
}

// The earlier customer goes first, so the new one stands alone under the node. If the prefab
// cannot be loaded or built, character and characterHolder stay null and the callers carry on
// without a customer.
void PhotoRenderer::InitCharacter(const CharacterPhoto& p) {
    ResetCharacterAndHolder();
    engine::Log::Info("[PhotoRenderer]: InitCharacter " + p.model);
    const std::string path = "characters/" + p.model;
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    engine::GameObject* model = prefab ? engine::Instantiate(*prefab) : nullptr;
    if (!model) {
        engine::Log::Error("could not find: " + path);
        return;
    }
    character = model;
    // Placed first: the strands take their shapes where the model stands.
    if (renderNode) model->transform()->SetParent(renderNode->transform(), false);
    // Measured from renderNode once parented; only the height differs between customers.
    model->transform()->SetLocalPosition({0.0f, p.characterOffsetY, 0.0f});

    auto* holder = model->AddComponent<CharacterHolder>();
    holder->character = model;
    holder->ignoreAll = true;
    holder->SetupHair();
    CustomerStyle::Dress(*holder, p.model, p.haircut);
    characterHolder = holder;

    if (engine::Animation* animation = SelectAnimationOf(model)) {
        animation->Play(kSelectClip);
        engine::AnimationState* select = animation->GetState(kSelectClip);
        // Speed 0 leaves the clip playing but motionless at time 0. InitCharacterAndAnimatePhoto
        // later sets the speed to 1.
        select->speed = 0.0f;
        select->time = 0.0f;
    }
}

// The search goes by the object a record sits on, so a frame without a CharacterPhoto is not found
// and nothing starts.
void PhotoRenderer::AnimatePhoto(engine::GameObject* photo) {
    for (const auto& record : characterPhotos) {
        if (!record || record->gameObject() != photo) continue;
        auto* frame = photo->GetComponent<engine::Animation>();
        if (frame && frame->GetState(kChosenClip)) frame->Play(kChosenClip);
        StartRoutine(InitCharacterAndAnimatePhoto(record));
        return;
    }
}

// Builds the customer in its held pose, aims the camera a frame end later, and starts the clip and
// sound a frame end after that. The record is tested again after each wait, because it may have
// gone in the meantime.
engine::Routine PhotoRenderer::InitCharacterAndAnimatePhoto(engine::Ref<CharacterPhoto> photo) {
    if (!photo) co_return;
    InitCharacter(*photo);
    co_await engine::WaitForEndOfFrame();

    if (!photo) co_return;
    // This texture is not added to renderTextures: it stays the camera's target, and OnDestroy
    // releases it from there. The camera is left enabled, so the picture follows the clip.
    AimCameraAt(*photo, GetRenderTexture());
    co_await engine::WaitForEndOfFrame();

    if (engine::Animation* animation = SelectAnimationOf(character.get())) {
        animation->Stop();
        engine::AnimationState* select = animation->GetState(kSelectClip);
        select->time = 0.0f;
        select->speed = 1.0f;
        animation->Play(kSelectClip);
    }
    if (photo && !photo->selectSoundName.empty())
        SoundManager::SharedInstance().PlaySoundClip(photo->selectSoundName);
}

void PhotoRenderer::OnDestroy() {
    if (renderCamera) {
        // Released before the target is reset and the camera destroyed; afterwards the live
        // photo's texture could no longer be reached from here.
        engine::RenderTexture::ReleaseTemporary(renderCamera->targetTexture);
        renderCamera->targetTexture.reset();
        engine::Destroy(renderCamera.get());
    }
    if (renderNode) engine::Destroy(renderNode.get());
    // Back to the pool: the next visit to the start screen takes the same textures again.
    for (const auto& texture : renderTextures) engine::RenderTexture::ReleaseTemporary(texture);
    renderTextures.clear();
    characterPhotos.clear();
}

void PhotoRenderer::Reflect(engine::Archive& a) {
    a.Field("photoFrames", photoFrames);
    a.Field("renderCamera", renderCamera);
    a.Field("renderNode", renderNode);
    // Runtime state is written but not read back, and LoadCharacterPhotos sets currentIndex to 0
    // anyway.
    if (a.isReading()) return;
    a.Field("character", character);
    a.Field("currentIndex", currentIndex);
}

}  // namespace salon
