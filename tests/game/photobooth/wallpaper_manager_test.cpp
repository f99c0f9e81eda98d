/*
 * Drives WallpaperManager through its picture changes without drawing anything. A change rolls the
 * wallpaper up, swaps the picture while it is squashed, and rolls it down again; canCancel tells
 * the two halves apart, and a tap counts only in the second. The results are read from the
 * background name in SharedGameState and from the texture on the manager's material. A picture
 * from the album takes a path of its own, which the next normal change ends.
 */
#include "game/photobooth/wallpaper_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_module.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/platform/engine_components.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_file.h"
#include "engine/render/texture_2d.h"
#include "game/audio/sound_manager.h"
#include "game/core/shared_game_state.h"
#include "support/temp_folder.h"

namespace salon {
namespace {

// The wallpaper surface, and the manager on "Wallpaper" with a roller whose half-second
// "wallpaper_up" squashes it; the real pictures.
class WallpaperManagerTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;
    // The clip's 0.5 s at 60 frames a second. The two must change together, as the tests place
    // their taps by this count.
    static constexpr int kRollFrames = 30;

    void SetUp() override {
        SharedGameState::ResetForTests();
        SoundManager::ResetForTests();
        eng = std::make_unique<engine::Engine>();
        engine::RegisterEngineComponents();
        engine::Resources::SetRoot(STRAND_ASSETS_DIR);
        engine::AnimationModule::Install(*eng);

        engine::GameObject* roller = engine::GameObject::Create("WallpaperRoller");
        auto* roll = roller->AddComponent<engine::Animation>();
        // The roller stays at full height until the manager plays the clip.
        roll->playAutomatically = false;
        roll->AddClip(engine::AnimationClip::FromJson(
            R"({"name": "wallpaper_up", "length": 0.5, "curves": [{"path": "",
                "property": "localScale.y", "keys": [[0, 1], [0.5, 0.05]]}]})"));
        engine::GameObject* surface = engine::GameObject::Create("PhotoBoothWallpaper");
        // As a child of the roller, the surface is squashed with it, from full height to a
        // twentieth.
        surface->transform()->SetParent(roller->transform(), false);
        surface->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<engine::Material>());

        manager = engine::GameObject::Create("Wallpaper")->AddComponent<WallpaperManager>();
        // Set before the first frame, so the manager has its roller from its first update on.
        manager->animatedWallpaper = roller;
        Step();
    }
    void TearDown() override {
        // The engine goes first, while the resources and shared state its objects may use are
        // still there.
        eng.reset();
        engine::Resources::Reset();
        SoundManager::ResetForTests();
        SharedGameState::ResetForTests();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng->Step(kDt);
    }
    void ChangeAndSettle() {
        manager->AnimateNormalTextureChange();
        // A full change takes about 60 frames, up and down; 120 leaves room and still ends the
        // loop if the animation hangs. The ASSERT below leaves only this helper, so a calling test
        // carries on after a failure.
        for (int i = 0; i < 4 * kRollFrames && manager->isAnimating; ++i) Step();
        ASSERT_FALSE(manager->isAnimating);
    }
    const std::string& background() const {
        return SharedGameState::Instance().currentBackgroundName;
    }
    bool Shows(int picture) const {
        const auto texture = engine::Resources::Load<engine::Texture2D>(
            "PhotoBooth/Textures/PhotoBoothBg" + std::to_string(picture));
        // Compares pointers, which relies on Resources handing out the same texture for the same
        // path. The null check keeps a picture that failed to load from matching an empty
        // material.
        return texture && manager->wallpaperMaterial->mainTexture == texture;
    }

    std::unique_ptr<engine::Engine> eng;
    WallpaperManager* manager = nullptr;
};

TEST_F(WallpaperManagerTest, TapsCycleTheSixPicturesAndStartOverAtTheFirst) {
    EXPECT_EQ(background(), "PhotoBoothBg1");
    EXPECT_TRUE(Shows(1));
    // The first picture is already up, so seven changes go through the rest, wrap from 6 to 1 and
    // take one step beyond.
    for (int picture : {2, 3, 4, 5, 6, 1, 2}) {
        ChangeAndSettle();
        EXPECT_EQ(background(), "PhotoBoothBg" + std::to_string(picture));
        EXPECT_TRUE(Shows(picture)) << picture;
    }
}

TEST_F(WallpaperManagerTest, ATapWhileRollingUpIsIgnored) {
    manager->AnimateNormalTextureChange();
    Step(kRollFrames / 2);
    EXPECT_FALSE(manager->canCancel);
    manager->AnimateNormalTextureChange();
    for (int i = 0; i < 6 * kRollFrames && manager->isAnimating; ++i) Step();
    EXPECT_EQ(background(), "PhotoBoothBg2");
    // The index runs one ahead of the picture shown: 3 while picture 2 is up. A second tap that
    // counted would have moved it on.
    EXPECT_EQ(manager->materialIndex, 3);
}

TEST_F(WallpaperManagerTest, ATapWhileRollingDownStartsTheNextChangeAtOnce) {
    manager->AnimateNormalTextureChange();
    // 45 frames: 30 up and 15 of the way down.
    Step(kRollFrames + kRollFrames / 2);  // up, the picture changed, half way down
    ASSERT_TRUE(manager->canCancel);
    ASSERT_EQ(background(), "PhotoBoothBg2");
    manager->AnimateNormalTextureChange();
    EXPECT_FALSE(manager->canCancel);  // rolling up again from where it was
    for (int i = 0; i < 6 * kRollFrames && manager->isAnimating; ++i) Step();
    // Another 60 frames give any leftover of the cancelled change time to show itself by altering
    // the picture.
    Step(2 * kRollFrames);
    EXPECT_EQ(background(), "PhotoBoothBg3");
    EXPECT_TRUE(Shows(3));
}

TEST_F(WallpaperManagerTest, AnAlbumPictureTakesThePicturesPlaceUntilTheNextTap) {
    const engine::test::TempFolder folder("album");
    const std::filesystem::path file = folder / "chosen.png";
    // The six pixels fill a 3 by 2 picture, whose width is checked after loading.
    ASSERT_TRUE(
        engine::png_file::Write(file, 3, 2, std::vector<engine::Color32>(6, {0, 0, 255, 255})));
    manager->DidSelectPhoto(file.string());
    for (int i = 0; i < 4 * kRollFrames && !manager->photoRollTexture; ++i) Step();
    // The texture can arrive before the rolling is over; 60 frames cover one roll each way.
    Step(2 * kRollFrames);
    EXPECT_EQ(manager->wallpaperState, kPhotoRoll);
    ASSERT_NE(manager->photoRollTexture, nullptr);
    EXPECT_EQ(manager->wallpaperMaterial->mainTexture, manager->photoRollTexture);
    EXPECT_EQ(manager->photoRollTexture->width(), 3);

    ChangeAndSettle();
    EXPECT_EQ(manager->wallpaperState, kNormal);
    EXPECT_EQ(manager->photoRollTexture, nullptr);
    // Picture 2 follows picture 1 as if the album picture had not been there: choosing it does not
    // use up a step of the cycle.
    EXPECT_TRUE(Shows(2));
}

}  // namespace
}  // namespace salon
