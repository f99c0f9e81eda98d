/*
 * Follows the photo wall from the covered screen to a live picture of the chosen customer. SetUp
 * builds the cover, node, camera and an inactive renderer; a test adds its frames, and Start then
 * activates the renderer and runs one frame. From there the renderer builds a customer under the
 * node, photographs it into a texture for its frame and moves on to the next. When all are done
 * the cover goes and the frames can be tapped. AnimatePhoto then replaces one still photo with
 * what the camera is rendering.
 */
#include "game/screens/photo_renderer.h"

#include <gtest/gtest.h>

#include "../content/generated_assets_fixture.h"
#include "engine/anim/animation.h"
#include "engine/core/screen.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "game/core/customer_choice.h"
#include "game/core/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/screens/character_photo.h"
#include "photo_frame_builder.h"

namespace salon::testing {
namespace {

// The photo wall of the start screen built in code on the real customers: frames with a
// CharacterPhoto, a collider and a picture; a render camera and node; the white cover.
class PhotoRendererTest : public OnGeneratedAssets<> {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        OnGeneratedAssets::SetUp();
        engine::Screen::Current().width = 1280;
        cover = engine::GameObject::Create("CoverPlane");
        node = engine::GameObject::Create("renderNode");
        // Far to the side of the frames, which MakePhotoFrame puts at the origin by default.
        node->transform()->SetLocalPosition({100.0f, 0.0f, 0.0f});
        engine::GameObject* cameraObject = engine::GameObject::Create("renderCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        // The renderer has to switch the camera on itself, so the tests can read from its state
        // whether live rendering is going on.
        camera->SetEnabled(false);
        rendererObject = engine::GameObject::Create("RenderCharacters");
        rendererObject->SetActive(false);  // starts once the frames are given
        renderer = rendererObject->AddComponent<PhotoRenderer>();
        renderer->renderCamera = camera;
        renderer->renderNode = node;
    }
    void TearDown() override {
        // The order matters: destroyed objects go first, then the temporary textures nobody uses
        // any longer, and the engine's own teardown comes last.
        eng->Step(kDt);  // lets the destroys of the last step happen
        engine::RenderTexture::ReleaseUnusedTemporaries();
        OnGeneratedAssets::TearDown();
    }

    engine::GameObject* AddFrame(const CustomerEntry& customer) {
        engine::GameObject* frame = MakePhotoFrame(customer);
        // The order of these calls is the order of renderTextures, so the n-th frame added shows
        // the n-th texture.
        renderer->photoFrames.emplace_back(frame);
        return frame;
    }
    void Start() {
        // Frames must be added before this call, as activation is what lets the renderer begin.
        // The step counts as the first frame of the work.
        rendererObject->SetActive(true);
        eng->Step(kDt);
    }
    static bool ColliderOn(engine::GameObject* frame) {
        return frame->GetComponent<engine::BoxCollider>()->enabled();
    }
    // Customers standing on the render node, those about to go left out.
    int CustomersInScene() const {
        int count = 0;
        for (engine::Transform* child : node->transform()->children())
            if (!child->gameObject()->destroyRequested() && child->GetComponent<CharacterHolder>())
                ++count;
        return count;
    }

    engine::GameObject* cover = nullptr;
    engine::GameObject* node = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* rendererObject = nullptr;
    PhotoRenderer* renderer = nullptr;
};

TEST_F(PhotoRendererTest, WithoutFramesTheScreenIsUncoveredOnTheFirstFrame) {
    Start();
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_TRUE(SharedGameState::Instance().didShowStartScreen);
}

TEST_F(PhotoRendererTest, PhotographsEachCustomerInTurnThenLetsTheFramesBeTapped) {
    std::vector<engine::GameObject*> frames;
    for (int i = 0; i < 3; ++i) frames.push_back(AddFrame(kCustomers[i]));
    Start();
    // Start has already run one frame, so the count begins at 1; three customers at two frames
    // each end it at 6. The limit of 20 inside the loop stops a renderer that never finishes.
    int frameCount = 1;
    while (!renderer->HasFinishedRenderingCharacters() || cover->activeSelf()) {
        // Only one customer is ever built at a time, and the wall stays untouchable.
        EXPECT_LE(CustomersInScene(), 1);
        for (engine::GameObject* frame : frames) EXPECT_FALSE(ColliderOn(frame));
        EXPECT_TRUE(cover->activeSelf());
        ASSERT_LT(frameCount, 20);
        eng->Step(kDt);
        ++frameCount;
    }
    EXPECT_EQ(frameCount, 2 * 3);  // two frames a photo
    EXPECT_TRUE(SharedGameState::Instance().didShowStartScreen);
    ASSERT_EQ(renderer->renderTextures.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ColliderOn(frames[i]));
        EXPECT_EQ(PictureOf(frames[i]), renderer->renderTextures[i]);
    }
    EXPECT_NE(renderer->renderTextures[0], renderer->renderTextures[1]);
    EXPECT_FALSE(camera->enabled());
    // The last customer is only marked for destruction when the work ends; this frame removes it.
    eng->Step(kDt);
    EXPECT_EQ(CustomersInScene(), 0);
}

TEST_F(PhotoRendererTest, PhotosAreSmallerOnScreensUpTo1024PixelsWide) {
    struct Case {
        int width, size;
    };
    // The renderer is never started here, since the size depends only on the screen width at the
    // time of the call: 1024 still gives 256 and 1025 gives 512. Each texture is handed back
    // before the next is asked for.
    for (const Case c : {Case{800, 256}, Case{1024, 256}, Case{1025, 512}, Case{2048, 512}}) {
        engine::Screen::Current().width = c.width;
        const auto texture = renderer->GetRenderTexture();
        EXPECT_EQ(texture->width(), c.size) << c.width;
        EXPECT_EQ(texture->height(), c.size) << c.width;
        EXPECT_EQ(texture->depth(), 16);
        engine::RenderTexture::ReleaseTemporary(texture);
    }
}

TEST_F(PhotoRendererTest, ChosenCustomerPlaysSelectFromItsStartAndLiveRenders) {
    engine::GameObject* first = AddFrame(kCustomers[0]);
    engine::GameObject* chosen = AddFrame(kCustomers[1]);
    Start();
    // Two customers need four frames, one of which Start has run, so six more leave a margin.
    for (int i = 0; i < 6; ++i) eng->Step(kDt);
    ASSERT_TRUE(renderer->HasFinishedRenderingCharacters());

    // An object that is not one of the photo frames, or no object, must build no customer.
    renderer->AnimatePhoto(rendererObject);  // not a frame
    renderer->AnimatePhoto(nullptr);
    eng->Step(kDt);
    EXPECT_EQ(CustomersInScene(), 0);

    // Holds on to the still photo, so the later comparison shows that the frame has changed to
    // another texture.
    const auto photographed = PictureOf(chosen);
    renderer->AnimatePhoto(chosen);
    ASSERT_TRUE(renderer->character);
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // name begins with the model and allows a suffix.
    EXPECT_EQ(renderer->character->name().rfind(std::string(kCustomers[1].model), 0), 0u);
    auto* animation = renderer->character->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    engine::AnimationState* select = animation->GetState("select");
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->speed, 0.0f);  // held on its first pose until the live render runs
    eng->Step(kDt);
    eng->Step(kDt);
    EXPECT_EQ(select->speed, 1.0f);
    EXPECT_TRUE(animation->IsPlaying("select"));
    // Two frames have passed since the choice. A pose time of no more than two frames shows that
    // the clip began at its start when it was released.
    EXPECT_LE(select->time, 2.0f * kDt);
    EXPECT_TRUE(camera->enabled());
    EXPECT_NE(PictureOf(chosen), photographed);
    EXPECT_EQ(PictureOf(chosen), camera->targetTexture);
    EXPECT_EQ(PictureOf(first), renderer->renderTextures[0]);
}

}  // namespace
}  // namespace salon::testing
