/*
 * Checks that the look of a model's strands survives being captured, stored and put on a fresh
 * model, and that destroying the customer's object or the engine leaves a saved style behind.
 * StyledHolder prepares the strands and ExpectSameStyle compares two of them field by field. The
 * store looks styles up by customer name, and the tests share the name "Anton", so each has to
 * start without a style already saved for it.
 */
#include "game/styles/customer_style.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/hair/binary_stream.h"
#include "game/hair/hair_save_data.h"
#include "game/salon_fixture.h"
#include "game/styles/style_keeper.h"
#include "game/styles/style_saver.h"
#include "game/styles/style_store.h"

using namespace salon;
using salon::testing::SalonTest;

namespace {

class CustomerStyleTest : public SalonTest {
  protected:
    /// A strand of each kind a visit leaves: cut, curled and wet; shaved and growing back;
    /// taken off by the razor; painted; untouched.
    CharacterHolder* StyledHolder() {
        // Makes five strands in all, the number the save test counts in the sidecar; indexes 0 to
        // 3 are altered below and the last stays as made.
        CharacterHolder* holder = MakeHolder(4, 1);
        Hair& cut = *holder->hairs[0];
        cut.length = 0.5f;
        cut.limitLength();
        cut.curlFactor = 0.4f;
        cut.wetFactor = 0.3f;
        cut.customLineRenderer->flipped = true;
        Hair& shaved = *holder->hairs[1];
        shaved.isShaved = true;
        shaved.shaveFactor = 0.5f;
        // Uses the same 0.5 as shaveFactor, so width and factor describe one stage of growing
        // back.
        shaved.customLineRenderer->width = shaved.baseWidth * 0.5f;
        holder->hairs[2]->customLineRenderer->isInvisible = true;
        holder->hairs[3]->tipColor = {1, 2, 3, 255};
        return holder;
    }

    // Length, points and curl may differ by 0.01 after the round trip; wetness, shaving and width
    // have to match to float precision, and flags and colour exactly. The strand's name in each
    // message tells which one failed.
    static void ExpectSameStyle(const Hair& want, const Hair& got) {
        const std::string name = want.gameObject()->name();
        EXPECT_NEAR(got.length, want.length, 0.01f) << name;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got.p[i].x, want.p[i].x, 0.01f) << name << " point " << i;
            EXPECT_NEAR(got.p[i].y, want.p[i].y, 0.01f) << name << " point " << i;
        }
        EXPECT_NEAR(got.curlFactor, want.curlFactor, 0.01f) << name;
        EXPECT_FLOAT_EQ(got.wetFactor, want.wetFactor) << name;
        EXPECT_FLOAT_EQ(got.shaveFactor, want.shaveFactor) << name;
        EXPECT_EQ(got.isShaved, want.isShaved) << name;
        EXPECT_EQ(got.tipColor, want.tipColor) << name;
        EXPECT_EQ(got.customLineRenderer->flipped, want.customLineRenderer->flipped) << name;
        EXPECT_EQ(got.customLineRenderer->isInvisible, want.customLineRenderer->isInvisible)
            << name;
        EXPECT_FLOAT_EQ(got.customLineRenderer->width, want.customLineRenderer->width) << name;
    }
};

}  // namespace

TEST_F(CustomerStyleTest, ComesBackAsSheLeft) {
    CharacterHolder* before = StyledHolder();
    const SavedStyle style = CustomerStyle::Capture(*before, "Anton");
    ASSERT_TRUE(StyleStore::Save("Anton", style.haircut, style.sidecar));

    CharacterHolder* after = MakeHolder(4, 1);
    engine::LogCapture log;  // no preset "HairCuts/none" here
    // Dress gets only the name, so the style has to reach the second model through the store, not
    // through `style`.
    CustomerStyle::Dress(*after, "Anton", "none");
    // Stops the test on a mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(after->hairs.size(), before->hairs.size());
    for (std::size_t i = 0; i < before->hairs.size(); ++i)
        ExpectSameStyle(*before->hairs[i], *after->hairs[i]);
}

TEST_F(CustomerStyleTest, AStyleOfOtherStrandsChangesNothing) {
    CharacterHolder* holder = MakeHolder(2);
    SavedStyle style = CustomerStyle::Capture(*StyledHolder(), "Anton");
    // The names and the haircut bytes are replaced together so that they still agree with each
    // other; only the match with the model is broken.
    style.strandNames = {"Elsewhere"};
    BinaryWriter w;
    HairSaveData other;
    other.name = "Elsewhere";
    other.WriteToBinary(w);
    style.haircut = w.bytes();
    const float length = holder->hairs[0]->length;

    engine::LogCapture log;
    EXPECT_FALSE(CustomerStyle::Apply(*holder, style, "Anton"));
    EXPECT_TRUE(log.Contains("names none of the strands", engine::LogLevel::Warning));
    EXPECT_FLOAT_EQ(holder->hairs[0]->length, length);
    // The sidecar still carries the captured wetness of 0.3, so 0 shows that it is not applied
    // either.
    EXPECT_FLOAT_EQ(holder->hairs[0]->wetFactor, 0.0f);
}

TEST_F(CustomerStyleTest, IsSavedWhenTheCustomerLeavesNotWhenHidden) {
    CharacterHolder* holder = StyledHolder();
    auto* saver = holder->character->AddComponent<StyleSaver>();
    saver->customer = "Anton";
    saver->holder = holder;

    // Hiding must not count as leaving: a save here would already be found by the check below.
    holder->character->SetActive(false);
    holder->character->SetActive(true);
    EXPECT_FALSE(StyleStore::HasSavedStyle("Anton"));

    // Destroys at once, without a frame step, so the store can be asked on the next line.
    engine::DestroyImmediate(holder->character.get());
    ASSERT_TRUE(StyleStore::HasSavedStyle("Anton"));
    const std::optional<SavedStyle> saved = StyleStore::Load("Anton");
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->sidecar.strands.size(), 5u);
    EXPECT_FLOAT_EQ(saved->sidecar.strands[0].wetFactor, 0.3f);
}

TEST_F(CustomerStyleTest, IsSavedWhenTheSalonClosesWithTheHolderFirst) {
    CharacterHolder* holder = StyledHolder();
    auto* keeper = holder->gameObject()->AddComponent<StyleKeeper>();
    keeper->OnCustomerSeated(*holder, "Anton");
    // Seating alone writes nothing, so the style found at the end comes from the shutdown.
    ASSERT_FALSE(StyleStore::HasSavedStyle("Anton"));

    eng.reset();  // "SetupScene" was made before the model, so it goes first
    EXPECT_TRUE(StyleStore::HasSavedStyle("Anton"));
}
