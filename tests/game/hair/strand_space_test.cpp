#include "game/hair/strand_space.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace salon
