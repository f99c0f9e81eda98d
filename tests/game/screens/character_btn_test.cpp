/*
 * Checks that a click on a customer's button copies the photo's model and haircut into the shared
 * game state and starts a fade to the salon. The state is reset before and after, because it
 * outlives the engine made here.
 */
#include "game/screens/character_btn.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/publisher_service.h"
#include "engine/ui/button.h"
#include "game/core/shared_game_state.h"
#include "game/screens/auto_fade.h"
#include "game/screens/character_photo.h"

using namespace salon;

TEST(CharacterBtnTest, AClickSeatsTheCustomerWithItsHaircutAndFadesToTheSalon) {
    SharedGameState::ResetForTests();
    engine::Engine eng;
    auto* customer = engine::GameObject::Create("MiaPhoto")->AddComponent<CharacterPhoto>();
    customer->model = "Mia";
    customer->haircut = "mia1";
    customer->haircutLow = "mia1_low";
    engine::GameObject* buttonObject = engine::GameObject::Create("MiaButton");
    auto* button = buttonObject->AddComponent<engine::Button>();
    auto* choose = buttonObject->AddComponent<CharacterBtn>();
    choose->_characterPhoto = customer;
    // No frame has run yet, so the button is found as soon as the component is added; the Button
    // therefore has to be on the object first.
    EXPECT_EQ(choose->_characterBtn, button);

    button->onClick.Raise();

    EXPECT_EQ(engine::PublisherService::lastState(), 2);
    const SharedGameState& state = SharedGameState::Instance();
    EXPECT_EQ(state.currentModel, "Mia");
    EXPECT_EQ(state.currentCharacterName, "Mia");
    // Either haircut can be right, depending on what the state says about low-poly characters.
    EXPECT_EQ(state.currentHaircut, state.shouldUseLowPolyCharacters() ? "mia1_low" : "mia1");
    ASSERT_NE(AutoFade::Instance(), nullptr);
    EXPECT_EQ(AutoFade::Instance()->levelName(), "Salon");
    SharedGameState::ResetForTests();
}
