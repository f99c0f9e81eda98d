// The development carousel as generated, loaded and run headless: every customer framed once,
// each preview rendered into its own photo and put away again, and a name button for each.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/anim/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_module.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/core/customer_choice.h"
#include "game/screens/character_btn.h"
#include "game/screens/character_photo.h"
#include "game/screens/character_selection.h"
#include "game/screens/render_character.h"
#include "generated_assets_fixture.h"

namespace salon::testing {
namespace {

using CharacterCarouselSceneTest = OnGeneratedAssets<>;

TEST_F(CharacterCarouselSceneTest, FramesEveryCustomerOnceFromItsOwnRender) {
    // All five modules are in place before the scene loads. The null audio device and the render
    // module built on nullptr keep the run headless.
    engine::Audio::Install(*eng, engine::AudioDeviceKind::Null);
    engine::AnimationModule::Install(*eng);
    engine::Tween::Install(*eng);
    engine::Input::Install(*eng);
    eng->AddModule(std::make_unique<engine::RenderModule>(nullptr));
    // Created before the load, so it collects messages from both the load and the ten frames; one
    // entry at Warning or above fails the test.
    engine::LogCapture log;
    ASSERT_TRUE(eng->scenes().LoadSceneNow("CharacterCarousel"));
    // Ten frames are a sixth of a second, and the preview checks further down expect every render
    // to have been finished and put away by then.
    for (int frame = 0; frame < 10; ++frame) eng->Step(1.0f / 60.0f);
    for (const engine::LogEntry& e : log.entries())
        EXPECT_LT(e.level, engine::LogLevel::Warning) << e.message;

    engine::GameObject* carousel = engine::GameObject::Find("Carousel");
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->GetComponent<CharacterSelection>()->photos.size(), std::size(kCustomers));
    // Raw pointers used just for comparison. Photos sharing a texture collapse into one entry, so
    // the set reaches the customer count only if all the textures differ.
    std::set<const engine::Texture*> pictures;
    for (const auto& photo : carousel->GetComponent<CharacterSelection>()->photos) {
        auto* picture = photo->FindChildNamed("Picture")->GetComponent<engine::Renderer>();
        pictures.insert(picture->sharedMaterial()->mainTexture.get());
    }
    EXPECT_EQ(pictures.size(), std::size(kCustomers)) << "a texture of its own for each";
    // A single photo without a texture would still count as one distinct entry above, so null is
    // ruled out separately.
    EXPECT_EQ(pictures.count(nullptr), 0u);

    for (const CustomerEntry& customer : kCustomers) {
        // Previews and buttons are found by object name: the customer's model followed by
        // "Preview" or "Button".
        engine::GameObject* previewObject =
            engine::GameObject::Find(std::string(customer.model) + "Preview");
        ASSERT_NE(previewObject, nullptr) << customer.model;
        auto* preview = previewObject->GetComponent<RenderCharacter>();
        EXPECT_EQ(preview->characterName, customer.model);
        EXPECT_EQ(preview->haircutName, customer.haircut);
        // Needed beside the next check: an empty character alone could also mean that the render
        // had not begun.
        EXPECT_TRUE(preview->didStartRender);
        EXPECT_FALSE(preview->character) << customer.model << " put away after its render";
        EXPECT_FALSE(preview->renderCamera->enabled());

        engine::GameObject* button =
            engine::GameObject::Find(std::string(customer.model) + "Button");
        ASSERT_NE(button, nullptr) << customer.model;
        const CharacterBtn* choose = button->GetComponent<CharacterBtn>();
        // Fatal, because the photo is dereferenced just below.
        ASSERT_TRUE(choose && choose->_characterPhoto && choose->_characterBtn);
        // Model and haircut must both match the same customer entry, which catches a button wired
        // to another customer's photo.
        EXPECT_EQ(choose->_characterPhoto->model, customer.model);
        EXPECT_EQ(choose->_characterPhoto->haircut, customer.haircut);
    }
}

}  // namespace
}  // namespace salon::testing
