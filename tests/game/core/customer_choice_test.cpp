#include "game/core/customer_choice.h"

#include <gtest/gtest.h>

#include "game/core/shared_game_state.h"

namespace salon {
namespace {

class CustomerChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override { SharedGameState::ResetForTests(); }
    void TearDown() override { SharedGameState::ResetForTests(); }
};

// Resource paths take any letter case, so a name typed on the command line does too; the state
// holds the model's own spelling.
TEST_F(CustomerChoiceTest, SeatsTheCustomerWithTheirHaircutInAnyLetterCase) {
    struct Case {
        const char* typed;
        const char* model;
        const char* haircut;
    } cases[] = {{"Leo", "Leo", "leo1"}, {"kenji", "Kenji", "kenji1"}, {"OTTO", "Otto", "otto1"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ChooseCustomer(c.typed)) << c.typed;
        const SharedGameState& state = SharedGameState::Instance();
        EXPECT_EQ(state.currentModel, c.model);
        EXPECT_EQ(state.currentCharacterName, c.model);
        EXPECT_EQ(state.currentHaircut, c.haircut);
    }
}

TEST_F(CustomerChoiceTest, ANameThatIsNoCustomerChangesNothing) {
    ASSERT_TRUE(ChooseCustomer("Mia"));
    for (const char* typed : {"Nobody", "", "Mi", "Mia2"}) {
        EXPECT_FALSE(ChooseCustomer(typed)) << typed;
        EXPECT_EQ(SharedGameState::Instance().currentModel, "Mia");
        EXPECT_EQ(SharedGameState::Instance().currentHaircut, "mia1");
    }
}

}  // namespace
}  // namespace salon
