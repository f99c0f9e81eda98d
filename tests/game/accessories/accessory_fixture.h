/*
 * Gives accessory tests a strand, items to put on it and an engine to step.
 */
#pragma once
// A decoration beside a strand installed on a bare object, with the tweens it falls by.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/accessories/accessory.h"
#include "game/hair/strand_fixture.h"

namespace salon::testing {

class AccessoryTest : public StrandTest {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        StrandTest::SetUp();
        // Comes after the base set-up, since it needs the engine in eng.
        engine::Tween::Install(*eng);
    }

    static Accessory* MakeItem(const glm::vec3& at, const char* name = "Bow") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<Accessory>();
    }
    static glm::vec3 WorldPoint(const Hair* hair, int index) {
        // Ribbon points are kept in the strand's own space, so the strand's transform must be
        // applied before they are compared with an item's place.
        return hair->transform()->TransformPoint(
            hair->customLineRenderer->m_Points[static_cast<std::size_t>(index)].position);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng->Step(kDt);
    }
};

}  // namespace salon::testing
