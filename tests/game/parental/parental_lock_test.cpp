// The two-finger swipe gate: the size it picks for a screen, and how it closes: after the first
// whole gesture that began once it was up, passing only when the last two-finger swipe went the
// way it asked.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.h"
#include "gate_fixture.h"

namespace salon::testing {
namespace {

using engine::PublisherService;
using engine::SwipeDirection;

// One row of the table: a screen's density and pixel size going in, then the size class, texture
// suffix and two font sizes that should come out.
struct SizeCase {
    PublisherService::DensityClass density;
    int width, height;
    ParentalLock::ParentalLockSize size;
    const char* suffix;
    int titleFont, messageFont;
};

TEST(ParentalLockSize, FollowsDensityAndScreenSize) {
    // Density alone does not settle the size: kXhdpi gives Large at 1080x1920 but Medium at
    // 800x1280, and kMdpi gives Medium at 1280x800 but Small at 600x1024.
    const SizeCase cases[] = {
        {PublisherService::kXhdpi, 1080, 1920, ParentalLock::Large, "-hd2", 80, 52},
        {PublisherService::kXhdpi, 800, 1280, ParentalLock::Medium, "-hd", 40, 26},
        {PublisherService::kHdpi, 480, 800, ParentalLock::Medium, "-hd", 40, 26},
        {PublisherService::kMdpi, 1280, 800, ParentalLock::Medium, "-hd", 40, 26},
        {PublisherService::kMdpi, 600, 1024, ParentalLock::Small, "", 20, 13},
        {PublisherService::kLdpi, 320, 480, ParentalLock::Small, "", 20, 13},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto size = ParentalLock::SizeFor(c.density, c.width, c.height);
        EXPECT_EQ(size, c.size);
        EXPECT_STREQ(ParentalLock::TextureSuffix(size), c.suffix);
        EXPECT_EQ(ParentalLock::TitleFontSize(size), c.titleFont);
        EXPECT_EQ(ParentalLock::MessageFontSize(size), c.messageFont);
    }
}

class ParentalLockTest : public GateTest {
  protected:
    // The base fixture has to be up before a gate can be shown, and the frame stepped after Show
    // comes before the lookup by name.
    void SetUp() override {
        GateTest::SetUp();
        ParentalLock::Show([this](bool passed) { outcome = passed; });
        Step();
        lock = engine::GameObject::Find("ParentalLock")->GetComponent<ParentalLock>();
        ASSERT_NE(lock, nullptr);
    }

    /// Long enough for the closing waits (0.1 s, then 0.3 s).
    void WaitForClose() { Step(30); }

    // Good only while its gate is up. A test that opens another gate has to look the component up
    // again before using it.
    ParentalLock* lock = nullptr;
    // Empty until the gate answers, which keeps "not closed yet" apart from "closed without
    // passing".
    std::optional<bool> outcome;
};

TEST_F(ParentalLockTest, OpensOneAtATimeWithTheCardForTheScreen) {
    EXPECT_TRUE(ParentalLock::visible);
    EXPECT_TRUE(lock->guiActive);
    EXPECT_TRUE(lock->background) << "Textures/parental_lock for this screen";
    bool secondCalled = false;
    ParentalLock::Show([&](bool) { secondCalled = true; });
    // The swipe answers the first gate. Its callback must run and the second must not, since the
    // second Show came while a gate was already up.
    TwoFingerSwipe(Towards(lock->direction));
    WaitForClose();
    EXPECT_TRUE(outcome.has_value());
    EXPECT_FALSE(secondCalled);
    EXPECT_EQ(engine::GameObject::Find("ParentalLock"), nullptr) << "no second gate was made";
}

TEST_F(ParentalLockTest, PassesOnlyWhenTheLastTwoFingerSwipeWentTheAskedWay) {
    const SwipeDirection all[] = {SwipeDirection::Right, SwipeDirection::Left, SwipeDirection::Up,
                                  SwipeDirection::Down};
    for (SwipeDirection swipe : all) {
        SCOPED_TRACE(engine::SwipeDirectionName(swipe));
        // Worked out before the swipe, because the gate and its direction are gone by the time the
        // answer is checked. It means "correct", not the direction Right, so the test holds
        // whichever way a gate asks.
        const bool right = swipe == lock->direction;
        TwoFingerSwipe(Towards(swipe));
        EXPECT_TRUE(ParentalLock::visible) << "closing waits a moment";
        WaitForClose();
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(*outcome, right);
        EXPECT_FALSE(ParentalLock::visible);
        EXPECT_EQ(engine::GameObject::Find("ParentalLock"), nullptr);
        // The next gate asks for its own direction; keep asking until this swipe is tried.
        outcome.reset();
        ParentalLock::Show([this](bool passed) { outcome = passed; });
        Step();
        lock = engine::GameObject::Find("ParentalLock")->GetComponent<ParentalLock>();
    }
}

TEST_F(ParentalLockTest, OneFingerClosesTheGateUnpassed) {
    input->InjectFingerDown(0, {500, 400});
    Step();
    // Four moves of 40 pixels, each in its own frame, carry the finger from x = 500 to 660. It is
    // a real swipe to the right, yet with one finger it cannot pass even if the gate asks for
    // Right.
    for (int i = 1; i <= 4; ++i) {
        input->InjectFingerMove(0, {500.0f + 40.0f * i, 400});
        Step();
    }
    input->InjectFingerUp(0, {660, 400});
    Step();
    WaitForClose();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(*outcome);
}

TEST_F(ParentalLockTest, AFingerDownBeforeTheGateAppearedDoesNotCloseIt) {
    // Close this one and open the next with a finger already on the screen.
    TwoFingerSwipe(Towards(lock->direction));
    WaitForClose();
    // The first gate has left its answer here, which would otherwise fail the last check.
    outcome.reset();
    input->InjectFingerDown(0, {300, 300});
    Step(10);
    ParentalLock::Show([this](bool passed) { outcome = passed; });
    Step();
    input->InjectFingerUp(0, {300, 300});
    Step();
    // Gives the gate its full closing time, so that a close wrongly begun by the lifted finger
    // would show in the checks below.
    WaitForClose();
    EXPECT_TRUE(ParentalLock::visible);
    EXPECT_FALSE(outcome.has_value());
}

}  // namespace
}  // namespace salon::testing
