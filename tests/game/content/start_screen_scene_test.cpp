/*
 * Checks a loaded scene against the code that drives it: photo frames against the customer table,
 * animation clips against the names they are asked for by, and the controller's references against
 * null. The fixture loads the scene before each test, and the tests then find their objects by
 * name and read the components on them. Neither test steps the engine itself, so a reference has
 * to be there without the help of a later frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/core/customer_choice.h"
#include "game/screens/back_button.h"
#include "game/screens/character_photo.h"
#include "game/screens/photo_renderer.h"
#include "game/screens/start_screen_controller.h"
#include "generated_assets_fixture.h"

namespace salon::testing {
namespace {

// The generated "StartScreen" as loaded, before its first frame: what the screen's behaviours
// look up by name and reference is there and says what it should.
class StartScreenSceneTest : public OnGeneratedAssets<> {
  protected:
    // The base set-up goes first because the load needs eng, which this class does not create. A
    // failed load is fatal here, so gtest skips the test body.
    void SetUp() override {
        OnGeneratedAssets::SetUp();
        ASSERT_TRUE(eng->scenes().LoadSceneNow("StartScreen"));
    }
    // A missing object is reported here, but an object without an Animation gives null silently,
    // so the caller has to check the result.
    static engine::Animation* AnimationOf(const char* object) {
        engine::GameObject* found = engine::GameObject::Find(object);
        EXPECT_NE(found, nullptr) << object;
        return found ? found->GetComponent<engine::Animation>() : nullptr;
    }
    // The fatal check leaves only this helper, so a test goes on to its next object after one
    // without a player.
    static void ExpectClips(const char* object, std::initializer_list<const char*> clips) {
        engine::Animation* animation = AnimationOf(object);
        ASSERT_NE(animation, nullptr) << object;
        for (const char* clip : clips) EXPECT_NE(animation->GetState(clip), nullptr) << clip;
    }
};

TEST_F(StartScreenSceneTest, EveryCustomerHasAFrameWithTheirHaircutVoiceAndPicture) {
    const auto* renderer =
        engine::GameObject::Find("RenderCharacters")->GetComponent<PhotoRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->renderCamera);
    ASSERT_TRUE(renderer->renderNode);
    std::set<std::string> models;
    for (const auto& frame : renderer->photoFrames) {
        ASSERT_TRUE(frame);
        EXPECT_NE(frame->GetComponent<engine::Collider>(), nullptr) << frame->name();
        const auto* photo = frame->GetComponent<CharacterPhoto>();
        ASSERT_NE(photo, nullptr) << frame->name();
        const CustomerEntry* customer = FindCustomer(photo->model);
        ASSERT_NE(customer, nullptr) << photo->model;
        EXPECT_EQ(photo->haircut, customer->haircut);
        EXPECT_NE(engine::Resources::Load<engine::AudioClip>(photo->selectSoundName), nullptr)
            << photo->selectSoundName;
        ASSERT_TRUE(photo->photo) << frame->name();
        EXPECT_NE(photo->photo->GetComponent<engine::Renderer>(), nullptr);
        models.insert(photo->model);
    }
    // A set counts a repeated model once, so two frames for one customer cannot make up for a
    // customer without a frame.
    EXPECT_EQ(models.size(), std::size(kCustomers));
}

TEST_F(StartScreenSceneTest, TheRigTheButtonsAndTheLogoCarryTheirClips) {
    ExpectClips("camerGroup", {StartScreenController::kToCharactersClip,
                               StartScreenController::kToPlayButtonClip});
    ExpectClips("QV4_logo", {"logo_enter"});
    for (const char* button : {"PlayButton", "BackButton"})
        ExpectClips(button, {"button_highlighted", "button_normal", "button_select"});

    const auto* controller =
        engine::GameObject::Find("StartScreenController")->GetComponent<StartScreenController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->playButton && controller->camerGroup && controller->renderCharacters);
    EXPECT_TRUE(controller->homeButtonHigh && controller->homeButtonLow);
    const auto* back = engine::GameObject::Find("BackButton")->GetComponent<BackButton>();
    ASSERT_NE(back, nullptr);
    // Compares identity: the button has to lead back to the very controller found by name above.
    EXPECT_EQ(back->startScreenController.get(), controller);
}

}  // namespace
}  // namespace salon::testing
