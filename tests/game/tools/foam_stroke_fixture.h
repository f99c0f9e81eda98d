#pragma once
// A tool that foams or dries at work on a customer built in code (tool_stroke_fixture.h), on
// the real assets as well (foam_fixture.h): the lather and dryer loops, the bubble holder, then
// a started holder of `kStrands` strands that `tool` (initialized) works on.
// SceneBeforeCustomer adds what the holder and the tool look up.
#include <gtest/gtest.h>

#include "game/hair/foam_fixture.h"
#include "game/tools/tool_stroke_fixture.h"

namespace salon::testing {

template <typename Behaviour, int kStrands>
class FoamStrokeTest : public ToolStrokeTest {
  protected:
    void SetUp() override {
        ToolStrokeTest::SetUp();
        MakeLoop(sounds->shampoo);
        MakeLoop(sounds->blowDry);
        UseFoamAssets(*eng);
        engine::GameObject::Create("BubbleParticlesHolder");
        SceneBeforeCustomer();
        MakeCustomer(kStrands);
        tool.Initialize();
        tool.c = holder;
    }
    void TearDown() override {
        ToolStrokeTest::TearDown();
        ForgetFoamAssets();
    }
    virtual void SceneBeforeCustomer() {}

    /// World position of control point `point` of strand k.
    glm::vec3 WorldOf(int k, int point) const {
        const Hair* hair = holder->hairs[k];
        return hair->transform()->TransformPoint(glm::vec3(hair->p[point], 0.0f));
    }

    Behaviour tool;
};

}  // namespace salon::testing
