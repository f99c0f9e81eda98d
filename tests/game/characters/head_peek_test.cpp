// A peeking object bobs between where it was made and Delta above, at random moments, and a
// disabled one is back at its start at once while another keeps bobbing.
#include "game/characters/head_peek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

using namespace salon;

namespace {

class HeadPeekTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 64.0f;
    static constexpr glm::vec3 kStart{1.0f, 2.0f, 3.0f};

    void SetUp() override {
        eng = std::make_unique<engine::Engine>();
        engine::Tween::Install(*eng);
        engine::Random::Current().Seed(5);
    }
    HeadPeek* MakePeeker(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetLocalPosition(kStart);
        return go->AddComponent<HeadPeek>();
    }
    float Y(const HeadPeek* peek) const { return peek->transform()->localPosition().y; }
    /// Lowest and highest y over `seconds`.
    std::pair<float, float> Range(const HeadPeek* peek, float seconds) {
        std::pair<float, float> range{Y(peek), Y(peek)};
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            eng->Step(kDt);
            range.first = std::min(range.first, Y(peek));
            range.second = std::max(range.second, Y(peek));
        }
        return range;
    }

    std::unique_ptr<engine::Engine> eng;
};

TEST_F(HeadPeekTest, BobsBetweenItsStartAndDeltaAbove) {
    HeadPeek* peek = MakePeeker("cat");
    EXPECT_EQ(peek->initialPosition, kStart);
    // At most 5 s of pause and 4 s of move per half: 40 s see several whole bobs.
    const auto [low, high] = Range(peek, 40.0f);
    EXPECT_NEAR(low, kStart.y, 1e-4f);
    EXPECT_NEAR(high, kStart.y + peek->Delta, 1e-4f);
    EXPECT_EQ(peek->transform()->localPosition().x, kStart.x);
}

TEST_F(HeadPeekTest, DisabledMidRiseItIsBackAtOnceAndStartsAFreshRiseWhenEnabled) {
    HeadPeek* peek = MakePeeker("cat");
    HeadPeek* other = MakePeeker("dog");
    while (Y(peek) <= kStart.y + 0.01f) eng->Step(kDt);
    peek->SetEnabled(false);
    EXPECT_EQ(peek->transform()->localPosition(), kStart);
    const auto [low, high] = Range(peek, 10.0f);
    EXPECT_EQ(low, kStart.y);
    EXPECT_EQ(high, kStart.y) << "no tween of its own is left";
    EXPECT_GT(Range(other, 40.0f).second, kStart.y + 0.09f) << "the other keeps bobbing";

    peek->SetEnabled(true);
    EXPECT_NEAR(Range(peek, 10.0f).second, kStart.y + peek->Delta, 1e-4f);
}

}  // namespace
