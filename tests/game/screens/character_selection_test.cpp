/*
 * Tests a carousel of photos that is swiped, dragged and tapped. A lift is judged by its held time
 * and horizontal travel: a quick swipe turns one page, a longer hold settles on the photo nearest
 * the middle, and a tap on a photo spins the current page's photo and then loads a scene. Some
 * tests call the finger handlers directly and so run no frames, while others inject input and let
 * the engine deliver it. Between frames the photos glide to their page and are scaled by distance.
 */
#include "game/screens/character_selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "support/expect_near.h"

using namespace salon;

namespace {

constexpr float kDt = 0.1f;
// The camera at z = 10 sees the carousel's middle at the screen's centre.
constexpr glm::vec2 kCentre{640.0f, 400.0f};
// Away from the row of photos, which stands at the middle height of the screen, so a tap here hits
// none.
constexpr glm::vec2 kEmptyCorner{5.0f, 795.0f};

class CharacterSelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Input::Install(eng);
        engine::Tween::Install(eng);
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
        cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* carouselObject = engine::GameObject::Create("Carousel");
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* photo = engine::GameObject::Create("Photo" + std::to_string(i));
            photo->transform()->SetParent(carouselObject->transform(), false);
            // All photos start at the same spot off to the side, so the even spacing seen later
            // can only come from the carousel's Start.
            photo->transform()->SetLocalPosition({-7.0f, 0.0f, 0.0f});
            photo->AddComponent<engine::BoxCollider>()->size = {1.0f, 1.0f, 0.1f};
        }
        carousel = carouselObject->AddComponent<CharacterSelection>();
        eng.scenes().RegisterScene("CharacterInstanceTest", [this](engine::Scene&) {
            loadedInstanceScene = true;
            return true;
        });
        // Runs Start, which collects the children and lines them up; the tests rely on both.
        eng.Step(kDt);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(kDt);
    }
    float PhotoX(int i) const { return carousel->photos[i]->transform()->position().x; }

    engine::Engine eng;
    CharacterSelection* carousel = nullptr;
    bool loadedInstanceScene = false;
};

TEST_F(CharacterSelectionTest, StartLinesThePhotosUpInChildOrder) {
    ASSERT_EQ(carousel->photos.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(PhotoX(i), 2.4f * i) << i;
}

struct LiftCase {
    const char* what;
    int pageBefore;
    // Positive means the finger moved left: with 100, it starts 100 px to the right of the lift
    // point.
    float swipe;  // start x minus lift x, pixels
    float held;   // seconds
    glm::vec2 lift;
    int pageAfter;
    bool spins;
};

class CarouselLiftTest : public CharacterSelectionTest,
                         public ::testing::WithParamInterface<LiftCase> {};

// The photos stand where Start put them, photo 0 in the middle.
TEST_P(CarouselLiftTest, TurnsThePageAndSpinsAsTheLiftSays) {
    const LiftCase& c = GetParam();
    // Sets only the page number. No frame follows, so the photos do not move and photo 0 stays in
    // the middle, whatever the page.
    carousel->currentPage = c.pageBefore;
    carousel->OnFingerDown(0, c.lift + glm::vec2(c.swipe, 0.0f));
    EXPECT_TRUE(carousel->isDragging);
    carousel->OnFingerUp(0, c.lift, c.held);

    EXPECT_FALSE(carousel->isDragging);
    EXPECT_EQ(carousel->currentPage, c.pageAfter) << c.what;
    // In the case that spins, the ray hits photo 0 while the page is 2, so counting on the page's
    // photo shows which of the two is turned.
    const int spinning = engine::Tween::Count(carousel->photos[c.pageAfter].get());
    EXPECT_EQ(spinning, c.spins ? 1 : 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lifts, CarouselLiftTest,
    ::testing::Values(
        LiftCase{"a quick swipe left goes a page back", 2, 100.0f, 0.1f, kCentre, 1, false},
        LiftCase{"a quick swipe right goes a page on", 1, -100.0f, 0.1f, kCentre, 2, false},
        LiftCase{"held exactly 0.3 s is a drag: the photo in the middle", 2, 100.0f, 0.3f, kCentre,
                 0, false},
        LiftCase{"a swipe under 0.05 px leaves the page", 2, 0.04f, 0.1f, kEmptyCorner, 2, false},
        LiftCase{"past page 3 stays on 3", 3, -100.0f, 0.1f, kCentre, 3, false},
        LiftCase{"before page 0 stays on 0", 0, 100.0f, 0.1f, kCentre, 0, false},
        LiftCase{"a tap that hits nothing starts no spin", 0, 0.0f, 0.1f, kEmptyCorner, 0, false},
        LiftCase{"a tap on a photo spins the page's photo", 2, 0.0f, 0.1f, kCentre, 2, true}));

TEST_F(CharacterSelectionTest, ASpunPhotoLoadsTheInstanceSceneWhenTheTurnIsDone) {
    carousel->OnFingerDown(0, kCentre);
    // The lift is 3 px away vertically, which still makes a tap, since only horizontal travel
    // counts as a swipe.
    carousel->OnFingerUp(0, kCentre + glm::vec2(0.0f, 3.0f), 0.1f);
    engine::GameObject* photo = carousel->photos[0].get();
    Frames(5);
    EXPECT_FALSE(loadedInstanceScene);
    EXPECT_GT(std::abs(photo->transform()->eulerAngles().z), 1.0f) << "turning";
    // Twelve frames in all, so the turn has to end between 0.5 s and 1.2 s after the tap.
    Frames(7);
    EXPECT_TRUE(loadedInstanceScene);
}

TEST_F(CharacterSelectionTest, PhotosFollowTheFingerThenGlideToTheirPage) {
    engine::Input& input = *engine::Input::Current();
    input.InjectFingerDown(0, kCentre);
    Frames(1);
    input.InjectFingerMove(0, kCentre - glm::vec2(200.0f, 0.0f));
    Frames(1);
    const float dragged = PhotoX(0);
    EXPECT_LT(dragged, -1.0f) << "the row moved left with the finger";
    EXPECT_NEAR(PhotoX(1) - dragged, 2.4f, 1e-4f);
    Frames(3);
    EXPECT_FLOAT_EQ(PhotoX(0), dragged) << "no glide while the finger is down";

    input.InjectFingerUp(0, kCentre - glm::vec2(200.0f, 0.0f));
    Frames(1);
    // Photo 1 is 2.4 to the right of photo 0, so it is the nearer one once the row has moved left
    // by more than 1.2.
    EXPECT_EQ(carousel->currentPage, 1) << "held 0.5 s: settles on the photo nearest the middle";
    const float before = PhotoX(1);
    Frames(1);
    // One frame covers 5 percent of the way to x 0, which leaves 0.95 of the distance.
    EXPECT_NEAR(PhotoX(1), 0.95f * before + 0.05f * (before - before), 1e-4f);
    // At that rate 0.95 to the power of 200 is about 0.00004, far below the tolerance.
    Frames(200);
    EXPECT_NEAR(PhotoX(1), 0.0f, 1e-3f);
}

TEST(CharacterSelectionScaleTest, ShrinksWithDistanceDownToATenth) {
    // The values follow 2 - distance / 4 with a floor of 0.1: 2.4 gives 1.4, 7.6 just reaches 0.1,
    // and 8 would give 0 but is held at 0.1.
    const std::pair<float, float> cases[] = {{0.0f, 2.0f}, {2.4f, 1.4f}, {4.0f, 1.0f},
                                             {7.6f, 0.1f}, {8.0f, 0.1f}, {50.0f, 0.1f}};
    for (const auto& [distance, scale] : cases)
        EXPECT_FLOAT_EQ(CharacterSelection::ScaleForDistance(distance), scale) << distance;
}

TEST_F(CharacterSelectionTest, ScalesEachPhotoByItsFlatDistanceAndKeepsItsDepthScale) {
    engine::Transform* photo = carousel->photos[1]->transform();
    photo->SetLocalScale({1.0f, 1.0f, 0.5f});
    // x 2.4 is already photo 1's place on page 0, so the glide does not shift it. Counting z would
    // make the distance about 3.84 and the scale about 1.04 instead of 1.4.
    photo->SetPosition({2.4f, 0.0f, 3.0f});  // z is no part of the distance
    Frames(1);
    ExpectNear(photo->localScale(), {1.4f, 1.4f, 0.5f}, "scale");
}

}  // namespace
