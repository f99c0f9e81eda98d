/*
 * Changes the wallpaper's texture while it is rolled up, so the swap happens between two runs of
 * the same clip. Numbered pictures and album pictures have separate routines, but both go through
 * animateWallpaperUp, setTextureState and animateWallpaperDown. canCancel is the gate for new
 * requests: it closes at the start of the roll up and opens at the start of the roll down. The
 * material is found once in Start, and the texture code tolerates its absence.
 */
#include "game/photobooth/wallpaper_manager.h"

#include <glm/glm.hpp>

#include "engine/anim/animation.h"
#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_2d.h"
#include "game/audio/sound_manager.h"
#include "game/characters/character_animation.h"
#include "game/core/shared_game_state.h"
#include "game/photobooth/screenshot.h"
#include "game/salon/character_holder.h"

namespace salon {
namespace {

constexpr const char* kPictureName = "PhotoBoothBg";
constexpr const char* kPictureFolder = "PhotoBooth/Textures/";

// Returns the clip's state and, through player, the animation that owns it; both are null when
// there is no wallpaper object or no animation on it.
engine::AnimationState* RollOf(const engine::GameObject* wallpaper, engine::Animation*& player) {
    player = wallpaper ? wallpaper->GetComponent<engine::Animation>() : nullptr;
    return player ? player->GetState(WallpaperManager::kRollClip) : nullptr;
}

}  // namespace

void WallpaperManager::Start() {
    engine::GameObject* surface = engine::GameObject::Find("PhotoBoothWallpaper");
    auto* renderer = surface ? surface->GetComponent<engine::Renderer>() : nullptr;
    if (renderer)
        wallpaperMaterial = renderer->material();
    else
        engine::Log::Warning("could not find: PhotoBoothWallpaper");
    // Needs the material found above. It shows the picture materialIndex names and moves the index
    // on, so the first tap brings the following one.
    ChangeTexture();
    engine::Animation* player = nullptr;
    if (engine::AnimationState* roll = RollOf(animatedWallpaper.get(), player)) roll->speed = 1.0f;
    wallpaperState = kNormal;
}

void WallpaperManager::Update() {
    // An album picture is shown as it is: the texture transform a live camera image would
    // need (its turn and its fit into the square) is the identity for it.
    if (photoRollTexture && wallpaperMaterial)
        wallpaperMaterial->SetMatrix("_Rotation", glm::mat4(1.0f));
}

void WallpaperManager::ChangeTexture() {
    const std::string name = kPictureName + std::to_string(materialIndex);
    SharedGameState::Instance().currentBackgroundName = name;
    if (wallpaperMaterial)
        wallpaperMaterial->mainTexture =
            engine::Resources::Load<engine::Texture2D>(kPictureFolder + name);
    // Steps through 1..6 without ever giving 0: 1 % 6 + 1 = 2, 5 % 6 + 1 = 6, 6 % 6 + 1 = 1.
    materialIndex = materialIndex % kPictureCount + 1;
}

void WallpaperManager::AnimateNormalTextureChange() {
    if (!canCancel) return;
    // With canCancel set, a tapped change still under way has reached its roll down. It is stopped
    // so that two routines do not drive the clip at once.
    if (isAnimating) StopRoutine(_change);
    isAnimating = true;
    _change = StartRoutine(animatedTextureChange());
}

void WallpaperManager::toggleNormalTexture() {
    if (canCancel) AnimateNormalTextureChange();
}

engine::Routine WallpaperManager::animatedTextureChange() {
    co_await animateWallpaperUp();
    // Drops an album picture, if one is shown, before the numbered picture takes its place.
    setTextureState(kNormal);
    co_await engine::WaitForEndOfFrame();
    ChangeTexture();
    co_await animateWallpaperDown();
}

engine::Routine WallpaperManager::animateWallpaperUp() {
    canCancel = false;
    SoundManager::SharedInstance().PlaySoundClip("Sounds/photobooth_background_action");
    co_await PlayRoll(1.0f);
}

engine::Routine WallpaperManager::animateWallpaperDown() {
    canCancel = true;  // a tap from now on begins the next change at once
    co_await PlayRoll(-1.0f);
    // A routine stopped during the roll down does not get here; the change replacing it has set
    // the flag again and clears it itself.
    isAnimating = false;
}

engine::Routine WallpaperManager::PlayRoll(float speed) {
    engine::Animation* player = nullptr;
    engine::AnimationState* roll = RollOf(animatedWallpaper.get(), player);
    // Without the clip the caller goes straight on, so the picture still changes, just without a
    // roll.
    if (!roll) co_return;
    roll->speed = speed;
    // Backward play has to begin at the end: a clip of 1 s starts at 1 and runs to 0.
    if (speed < 0.0f) roll->time = roll->length();
    player->Play(kRollClip);
    while (animatedWallpaper && player->IsPlaying(kRollClip)) co_await engine::WaitForNextFrame();
}

void WallpaperManager::setTextureState(WallpaperState newState) {
    if (newState == wallpaperState) return;
    resetPhotorollTexture();
    wallpaperState = newState;
}

void WallpaperManager::resetPhotorollTexture() {
    if (!photoRollTexture) return;
    // The material is cleared only if it still shows the album picture, so any other texture stays
    // in place.
    if (wallpaperMaterial && wallpaperMaterial->mainTexture == photoRollTexture)
        wallpaperMaterial->mainTexture.reset();
    photoRollTexture.reset();
    // Comes after the references above are dropped, as a texture still held would not count as
    // unused.
    engine::Resources::UnloadUnused();
}

void WallpaperManager::startWebcam() {
    engine::Log::Info("no device camera on this platform; the wallpaper stays as it is");
}

void WallpaperManager::showPhotoRoll() {
    if (canCancel) Screenshot::LoadImageFromPhotoRoll(gameObject()->name());
}

void WallpaperManager::DidSelectPhoto(const std::string& message) {
    StartRoutine(animatePhotoRoll(message));
}

// The path is taken by value because the routine outlives the call that started it, and a
// reference could dangle by the time the file is loaded.
engine::Routine WallpaperManager::animatePhotoRoll(std::string path) {
    co_await animateWallpaperUp();
    canCancel = false;
    // Needed when one album picture follows another: the state is already kPhotoRoll then, so
    // setTextureState returns early and drops nothing.
    resetPhotorollTexture();
    setTextureState(kPhotoRoll);
    photoRollTexture = engine::Texture2D::LoadPNG(path);
    if (wallpaperMaterial) wallpaperMaterial->mainTexture = photoRollTexture;
    co_await engine::WaitForEndOfFrame();
    engine::GameObject* setup = engine::GameObject::Find("SetupScene");
    auto* holder = setup ? setup->GetComponent<CharacterHolder>() : nullptr;
    if (holder && holder->characterAnimation) holder->characterAnimation->PlayIdleAnimation();
    co_await animateWallpaperDown();
}

void WallpaperManager::isOnPhotoPage(bool) {}

// The material and the album picture are not listed; Start finds the material again and sets the
// state to kNormal.
void WallpaperManager::Reflect(engine::Archive& a) {
    a.Field("animatedWallpaper", animatedWallpaper);
    a.Field("isAnimating", isAnimating);
    a.Field("canCancel", canCancel);
    a.Field("materialIndex", materialIndex);
    a.Field("wallpaperState", wallpaperState);
}

}  // namespace salon
