#include "game/hair/strand_space.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "game/hair/hair.h"
#include "game/hair/strand_fixture.h"
#include "game/hair/strand_list.h"

namespace salon {
namespace {

// Strands below a customer nested as in the salon, each level placed, turned and scaled.
class StrandSpaceTest : public testing::StrandTest {
  protected:
    void SetUp() override {
        StrandTest::SetUp();
        engine::GameObject* parent = nullptr;
        for (int level = 0; level < 4; ++level) {
            engine::GameObject* go = engine::GameObject::Create("level");
            if (parent) go->transform()->SetParent(parent->transform(), false);
            go->transform()->SetLocalPosition({0.3f * level, 1.0f + level, -0.2f * level});
            go->transform()->SetLocalEulerAngles({5.0f * level, -3.0f * level, 10.0f + level});
            go->transform()->SetLocalScale({1.0f + 0.1f * level, 0.9f, 1.2f});
            levels.push_back(go);
            parent = go;
        }
        for (int i = 0; i < 3; ++i) {
            Hair* hair = MakeStrand();
            hair->transform()->SetParent(parent->transform(), false);
            hair->transform()->SetLocalPosition({0.1f * i, 0.4f, 0.27f});
            hair->transform()->SetLocalEulerAngles({0.0f, 0.0f, -40.0f * i});
            strands.push_back(hair);
        }
        // One strand straight at the scene root.
        strands.push_back(MakeStrand());
        strands.back()->transform()->SetLocalPosition({-1.0f, 2.0f, 0.0f});
    }

    // Each strand's space against its transform, at a few points.
    void ExpectSpacesFollowTheTransforms() {
        for (Hair* hair : strands) {
            const engine::Transform& t = *hair->transform();
            for (glm::vec3 q :
                 {glm::vec3(0.0f), glm::vec3(0.5f, -1.0f, 2.0f), glm::vec3(3, 4, 0)}) {
                const glm::vec3 local = hair->space().ToLocal(q);
                const glm::vec3 world = hair->space().ToWorld(q);
                const glm::vec3 expectedLocal = t.InverseTransformPoint(q);
                const glm::vec3 expectedWorld = t.TransformPoint(q);
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_NEAR(local[axis], expectedLocal[axis], 1e-5f);
                    EXPECT_NEAR(world[axis], expectedWorld[axis], 1e-5f);
                }
            }
        }
    }

    std::vector<engine::GameObject*> levels;
    std::vector<Hair*> strands;
};

TEST_F(StrandSpaceTest, SpacesWorkedOutForAllStrandsAtOnceMatchTheirTransforms) {
    ExpectSpacesFollowTheTransforms();  // no list: each strand from its transform
    StrandList list(strands);
    list.RefreshSpaces();
    ExpectSpacesFollowTheTransforms();
}

TEST_F(StrandSpaceTest, SpacesHoldUntilForgottenOrTheListEnds) {
    auto moveTheHead = [&] { levels[2]->transform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f}); };
    {
        StrandList list(strands);
        list.RefreshSpaces();
        const glm::vec3 before = strands[0]->space().ToLocal({1, 1, 0});
        moveTheHead();
        EXPECT_EQ(strands[0]->space().ToLocal({1, 1, 0}), before);  // as the pass began
        list.RefreshSpaces();  // still held: nothing worked out again
        EXPECT_EQ(strands[0]->space().ToLocal({1, 1, 0}), before);

        list.ForgetSpaces();
        ExpectSpacesFollowTheTransforms();
        list.RefreshSpaces();
        ExpectSpacesFollowTheTransforms();
    }
    levels[0]->transform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    ExpectSpacesFollowTheTransforms();  // the list is gone: its spaces with it
}

// A pass that looks at every strand first and acts only on those it kept.
TEST_F(StrandSpaceTest, APassActsOnTheLiveStrandsItKeeps) {
    StrandList list(strands);
    const glm::vec3 finger(0.5f, -1.0f, 2.0f);
    std::vector<const Hair*> seen;
    std::vector<Hair*> acted;
    auto pass = [&](auto keep) {
        seen.clear();
        acted.clear();
        list.ForEachMaybeActedOn(
            finger,
            [&](const Hair& hair, glm::vec2 local) {
                seen.push_back(&hair);
                const glm::vec3 expected = hair.transform()->InverseTransformPoint(finger);
                EXPECT_NEAR(local.x, expected.x, 1e-5f);
                EXPECT_NEAR(local.y, expected.y, 1e-5f);
                return keep(hair);
            },
            [&](Hair* hair) { acted.push_back(hair); });
    };
    const auto keepAll = [](const Hair&) { return true; };

    pass(keepAll);  // no spaces worked out: every live strand, none looked at first
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(acted, strands);

    list.RefreshSpaces();
    pass([&](const Hair& hair) { return &hair == strands[1]; });
    EXPECT_EQ(seen.size(), strands.size());
    EXPECT_EQ(acted, std::vector<Hair*>{strands[1]});

    // On its way out, a strand may be looked at but is not acted on.
    engine::Destroy(strands[1]->gameObject());
    pass(keepAll);
    EXPECT_EQ(acted, (std::vector<Hair*>{strands[0], strands[2], strands[3]}));

    // Gone for good, it ends the spaces: nothing looks at it any more.
    engine::DestroyImmediate(strands[1]->gameObject());
    pass(keepAll);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(acted, (std::vector<Hair*>{strands[0], strands[2], strands[3]}));
}

// A strand's place under its parent is kept from refresh to refresh: whatever moved between
// them, above the strand or the strand itself, the next refresh follows it, for the strands'
// spaces and for a pass's first look.
class StrandSpaceRefreshTest : public StrandSpaceTest,
                               public ::testing::WithParamInterface<bool> {};

TEST_P(StrandSpaceRefreshTest, ARefreshFollowsWhateverMovedSinceTheLastOne) {
    struct Case {
        const char* moved;
        std::function<void()> move;
    } cases[] = {
        {"a level above",
         [&] {
             levels[1]->transform()->SetLocalPosition({0.5f, -2.0f, 1.0f});
         }},
        {"the strand's place",
         [&] {
             strands[1]->transform()->SetLocalPosition({2, 1, 0});
         }},
        {"the strand's turn",
         [&] {
             strands[1]->transform()->SetLocalEulerAngles({0.0f, 0.0f, 75.0f});
         }},
        {"the strand's scale",
         [&] {
             strands[2]->transform()->SetLocalScale({0.5f, 2.0f, 1.0f});
         }},
        {"the strand's place in the world",
         [&] {
             strands[2]->transform()->SetPosition({1.0f, 1.0f, 1.0f});
         }},
        {"the strand's parent",
         [&] { strands[0]->transform()->SetParent(levels[1]->transform(), false); }},
    };
    // Only strands below parents: their refresh may keep every place without looking at them.
    const bool nestedOnly = GetParam();
    if (nestedOnly) strands.pop_back();
    StrandList list(strands);
    const glm::vec3 finger(0.5f, -1.0f, 2.0f);
    for (const Case& c : cases) {
        list.RefreshSpaces();
        list.ForgetSpaces();
        c.move();
        list.RefreshSpaces();
        SCOPED_TRACE(c.moved);
        ExpectSpacesFollowTheTransforms();
        list.ForgetSpaces();
        list.RefreshSpaces();  // a pass first, before any strand asks for its space
        list.ForEachMaybeActedOn(
            finger,
            [&](const Hair& hair, glm::vec2 local) {
                const glm::vec3 expected = hair.transform()->InverseTransformPoint(finger);
                EXPECT_NEAR(local.x, expected.x, 1e-5f);
                EXPECT_NEAR(local.y, expected.y, 1e-5f);
                return false;
            },
            [](Hair*) {});
        list.ForgetSpaces();
    }
}

INSTANTIATE_TEST_SUITE_P(WithAStrandAtTheRootOrNot, StrandSpaceRefreshTest, ::testing::Bool());

// A strand sits in the rows of one list at a time: another list that places it takes it out of
// the first one's, so that a strand that goes leaves no list looking at it.
TEST_F(StrandSpaceTest, AStrandPlacedByAnotherListLeavesTheFirstOnesRows) {
    StrandList first(strands);
    StrandList second(strands);
    first.RefreshSpaces();
    second.RefreshSpaces();
    engine::DestroyImmediate(strands[1]->gameObject());
    for (StrandList* list : {&first, &second}) {
        list->RefreshSpaces();
        std::vector<const Hair*> seen;
        list->ForEachMaybeActedOn(
            glm::vec3(0.0f),
            [&](const Hair& hair, glm::vec2) {
                seen.push_back(&hair);
                return false;
            },
            [](Hair*) {});
        EXPECT_EQ(seen, (std::vector<const Hair*>{strands[0], strands[2], strands[3]}));
        list->ForgetSpaces();
    }
}

}  // namespace
}  // namespace salon
