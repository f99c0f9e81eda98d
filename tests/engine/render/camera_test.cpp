/*
 * Checks the camera's conversions between screen, viewport and world, then how cameras are chosen,
 * sorted and asked to render. The fixture's camera sits at z = 10 and looks along -z, so expected
 * points on the plane z = 0 can be worked out by hand from the field of view or the orthographic
 * size. Screen points are pixels from the lower left, and their z is a depth in front of the
 * camera. The later tests need no drawing: they read the camera lists and flags directly.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_texture.h"
#include "support/expect_near.h"

using namespace engine;

namespace {

// Camera maths goes through matrix inverses, so it is held to a looser tolerance.
constexpr float kCameraEps = 1e-3f;

// The salon view: a 1280 x 800 screen and a camera at z = 10 looking along -z.
class CameraTest : public testing::Test {
  protected:
    Camera* AddCamera(const char* name = "Camera", glm::vec3 position = {0, 0, 10}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetLocalPosition(position);
        return go->AddComponent<Camera>();
    }
    // Solves origin.z + t * direction.z = z for t. An origin at z = 9 with direction z = -1
    // reaches z = 0 at t = 9. A ray parallel to the plane has direction.z = 0 and must not be
    // passed.
    static glm::vec3 PointOnRayAtZ(const Ray& ray, float z) {
        return ray.GetPoint((z - ray.origin.z) / ray.direction.z);
    }

    // Each test gets a new engine, so the cameras of one test don't show up in the lists of the
    // next.
    Engine eng;
};

TEST_F(CameraTest, RayThroughScreenCentrePassesThroughTheOrigin) {
    Camera* cam = AddCamera();
    const Ray ray = cam->ScreenPointToRay({640, 400, 0});
    ExpectNear(ray.direction, {0, 0, -1}, kCameraEps);
    ExpectNear(PointOnRayAtZ(ray, 0.0f), {0, 0, 0}, kCameraEps);
    // It starts on the near plane.
    EXPECT_NEAR(ray.origin.z, 10.0f - cam->nearClipPlane, 1e-4f);
}

// The field of view is the full vertical angle, so the top edge is 30 degrees off the axis. At 10
// units away that is 10 * tan 30 = 5.77 up, and 5.77 * 1.6 = 9.24 to the side at the corner. The
// lower left corner is the exact opposite.
TEST_F(CameraTest, CornerRayMatchesTheFieldOfView) {
    Camera* cam = AddCamera();
    cam->fieldOfView = 60.0f;
    const float tanHalf = std::tan(glm::radians(30.0f));
    const float aspect = 1280.0f / 800.0f;

    const Ray top = cam->ScreenPointToRay({640, 800, 0});
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top.direction, cam->forward()))), 30.0f, 1e-3f);

    const Ray corner = cam->ScreenPointToRay({1280, 800, 0});
    const glm::vec3 atOrigin = PointOnRayAtZ(corner, 0.0f);
    ExpectNear(atOrigin, {10 * tanHalf * aspect, 10 * tanHalf, 0}, kCameraEps);
    const glm::vec3 lowerLeft = PointOnRayAtZ(cam->ScreenPointToRay({0, 0, 0}), 0.0f);
    ExpectNear(lowerLeft, -atOrigin, kCameraEps);
}

// The size is half the visible height: 4 up and 4 * 1.6 = 6.4 to the side. The direction is the
// same at the corner as in the centre; only the origin moves.
TEST_F(CameraTest, OrthographicRaysAreParallelAndSpanTheSize) {
    Camera* cam = AddCamera();
    cam->orthographic = true;
    cam->orthographicSize = 4.0f;

    const Ray centre = cam->ScreenPointToRay({640, 400, 0});
    const Ray corner = cam->ScreenPointToRay({1280, 800, 0});
    ExpectNear(centre.direction, {0, 0, -1}, kCameraEps);
    ExpectNear(corner.direction, centre.direction, kCameraEps);
    ExpectNear(PointOnRayAtZ(corner, 0.0f), {4.0f * 1.6f, 4.0f, 0}, kCameraEps);
}

TEST_F(CameraTest, DepthOfScreenPointIsDistanceAlongTheViewAxis) {
    Camera* cam = AddCamera();
    // The salon converts touches with the camera's own z as depth: that lands on z = 0.
    ExpectNear(cam->ScreenToWorldPoint({640, 400, 10}), {0, 0, 0}, kCameraEps);
    // Off the centre, the ray to the plane is longer than 10. The point still lands on z = 0,
    // because depth is measured along the view axis and not along the ray.
    const glm::vec3 p = cam->ScreenToWorldPoint({900, 123, 10});
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    ExpectNear(p, PointOnRayAtZ(cam->ScreenPointToRay({900, 123, 0}), 0.0f), kCameraEps);
}

struct RoundTrip {
    const char* name;
    bool orthographic;
    glm::vec3 position;
    glm::vec3 eulerDegrees;
};

class CameraRoundTrip : public CameraTest, public testing::WithParamInterface<RoundTrip> {};

TEST_P(CameraRoundTrip, WorldToScreenPointInvertsScreenToWorldPoint) {
    const RoundTrip& c = GetParam();
    Camera* cam = AddCamera("Camera", c.position);
    cam->transform()->SetEulerAngles(c.eulerDegrees);
    cam->orthographic = c.orthographic;
    // The points cover the centre, two opposite corners, near and far depths and fractions of a
    // pixel.
    for (glm::vec3 screen : {glm::vec3(640, 400, 10), glm::vec3(0, 0, 1), glm::vec3(1280, 800, 25),
                             glm::vec3(100.5f, 700.25f, 3)}) {
        const glm::vec3 world = cam->ScreenToWorldPoint(screen);
        // Both conversions add their error, so the tolerance is twice the usual one.
        ExpectNear(cam->WorldToScreenPoint(world), screen, 2e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraRoundTrip,
    testing::Values(RoundTrip{"perspective", false, {0, 0, 10}, {0, 0, 0}},
                    RoundTrip{"orthographic", true, {0, 0, 10}, {0, 0, 0}},
                    RoundTrip{"turned_perspective", false, {3, -2, 7}, {20, 35, 10}},
                    RoundTrip{"turned_orthographic", true, {3, -2, 7}, {-15, 60, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Viewport values run from 0 to 1 and clip values from -1 to 1, so v becomes 2v - 1: 0.25 gives
// -0.5 and 0.75 gives 0.5. The camera is turned so that a mistake in the rotation would show as
// well.
TEST_F(CameraTest, ProjectionMatchesTheViewportMapping) {
    Camera* cam = AddCamera();
    cam->transform()->SetEulerAngles({10, 20, 0});
    const glm::vec3 world = cam->ViewportToWorldPoint({0.25f, 0.75f, 5.0f});
    const glm::vec4 clip =
        cam->projectionMatrix() * cam->worldToCameraMatrix() * glm::vec4(world, 1.0f);
    EXPECT_NEAR(clip.x / clip.w, -0.5f, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w, 0.5f, 1e-4f);
    // The camera's own position is the origin of camera space.
    const glm::vec4 eye = cam->worldToCameraMatrix() * glm::vec4(0, 0, 10, 1);
    ExpectNear(glm::vec3(eye), {0, 0, 0}, kCameraEps);
}

TEST_F(CameraTest, TargetTextureAndRectDecideThePixelRect) {
    Camera* cam = AddCamera();
    EXPECT_FLOAT_EQ(cam->aspect(), 1.6f);
    cam->targetTexture = std::make_shared<RenderTexture>(512, 256);
    EXPECT_EQ(cam->targetSize(), glm::ivec2(512, 256));
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // The rect holds x, y, width and height as fractions of the target. Here it is the right half:
    // 256 pixels wide from x = 256 and 256 high, so the aspect is 1 and the centre is at 384,128.
    cam->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    // Screen points are in target pixels; the rect's centre looks straight ahead.
    ExpectNear(cam->ScreenPointToRay({384, 128, 0}).direction, {0, 0, -1}, kCameraEps);
}

// A camera drops out both when its component is disabled and when its object is inactive. An
// untagged camera is not a fallback, so the last answer is null.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = AddCamera("Other");
    Camera* first = AddCamera("First");
    Camera* second = AddCamera("Second");
    first->gameObject()->SetTag("MainCamera");
    second->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)untagged;
}

// The lowest depth comes first. The cameras are created in another order, so a list in creation
// order would fail.
TEST_F(CameraTest, AllCamerasAreSortedByDepthAndSkipDisabledOnes) {
    Camera* top = AddCamera("Top");
    Camera* bottom = AddCamera("Bottom");
    Camera* middle = AddCamera("Middle");
    Camera* off = AddCamera("Off");
    top->depth = 5;
    bottom->depth = -1;
    middle->depth = 0;
    off->SetEnabled(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{bottom, middle, top}));
}

// Render only leaves a request behind. Taking it clears it, so one call gives one picture, and
// being disabled doesn't hold it back.
TEST_F(CameraTest, RenderRequestIsTakenOnceEvenWhenDisabled) {
    Camera* cam = AddCamera();
    cam->SetEnabled(false);
    EXPECT_FALSE(cam->ConsumeRenderRequest());
    cam->Render();
    EXPECT_TRUE(cam->renderRequested());
    EXPECT_TRUE(cam->ConsumeRenderRequest());
    EXPECT_FALSE(cam->ConsumeRenderRequest());
}

}  // namespace
