// Each load of the salon builds its customer, holder and router from the shared state of that
// moment; the previous ones leave with the unloaded scene.
#include <gtest/gtest.h>

#include "game/salon/touch_handler.h"
#include "salon_session.h"

using namespace salon;
using salon::e2e::SalonSession;

TEST_F(SalonSession, LoadingTheSalonAgainWithAnotherCustomerShowsTheSecond) {
    ASSERT_EQ(holder->character->name(), "Anton");
    const engine::Ref<CharacterHolder> first = holder;
    const engine::Ref<engine::GameObject> firstCharacter = holder->character;

    SharedGameState& state = SharedGameState::Instance();
    state.setCharacterName("Bruno");
    state.currentHaircut = "bruno1";
    ASSERT_TRUE(eng->scenes().LoadSceneNow("Salon"));
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstCharacter);

    auto* second = engine::GameObject::Find("SetupScene")->GetComponent<CharacterHolder>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->character->name(), "Bruno");
    EXPECT_GT(second->hairCount, 0);
    auto* router = engine::GameObject::Find("TouchHandler")->GetComponent<TouchHandler>();
    EXPECT_EQ(router->characterHolder.get(), second);
}
