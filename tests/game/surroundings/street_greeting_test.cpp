// A tap through the window on a passer-by answers with its own sound and a stretch; taps outside
// the window, on something nearer, or that drag are not greetings.
#include "game/surroundings/street_greeting.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/tween/tween.h"
#include "game/audio/sound_manager.h"
#include "game/surroundings/outdoor_object.h"
#include "game/surroundings/street_fixture.h"

using namespace salon;

namespace {

// Extends the street with a camera, touch input and one motionless car, so that a tap can be aimed
// at a known point.
class StreetGreetingTest : public salon::testing::StreetTest {
  protected:
    void SetUp() override {
        StreetTest::SetUp();
        engine::Tween::Install(*eng);
        input = &engine::Input::Install(*eng);
        salon::testing::WriteSilentClip(root / "Sounds" / "OutdoorSounds" / "honk.wav", 1.0f);
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, 10});
        camera = cam->AddComponent<engine::Camera>();

        // Speed 0 keeps the car where the setup puts it, and with one kind and a maximum of one
        // there is just one object to greet.
        WriteObject("car", 0.0f);
        street = MakeStreet({"car"}, {}, 1);
        greeting = street->gameObject()->AddComponent<StreetGreeting>();
        greeting->street = street;
        greeting->windowMin = {-6.0f, -1.0f, 0.0f};
        greeting->windowMax = {0.0f, 1.0f, 0.0f};
        greeting->answers = {{"car", "Sounds/OutdoorSounds/honk"}};
        // The spawner starts in this step and puts out its car, which the next lines rely on.
        Frames(1);
        ASSERT_EQ(street->objects.size(), 1u);
        // Borrowed from the street's list and valid only while the object stays in it.
        car = street->objects[0].get();
        // The car stands still at the left end, a unit cube about its body.
        auto cube = std::make_shared<engine::Mesh>();
        // Two of the vertices are opposite corners, so the mesh's extent runs from -0.5 to 0.5 on
        // each axis although it has only one triangle.
        cube->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}});
        cube->SetTriangles({0, 1, 2});
        car->mesh->AddComponent<engine::MeshFilter>()->SetMesh(cube);
        // Inside the window, which spans x from -6 to 0.
        car->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
    }
    glm::vec2 ScreenOf(glm::vec3 world) const {
        return glm::vec2(camera->WorldToScreenPoint(world));
    }
    // A frame passes after each event, so that press and release are handled in separate steps.
    void Tap(glm::vec2 at, glm::vec2 upAt) {
        input->InjectFingerDown(0, at);
        Frames(1);
        input->InjectFingerUp(0, upAt);
        Frames(1);
    }
    static bool Honked() {
        return SoundManager::SharedInstance().reusableAudioSources().IsSounding("honk");
    }
    float Height() const { return car->transform()->localScale().y; }

    engine::Input* input = nullptr;
    engine::Camera* camera = nullptr;
    OutdoorObjects* street = nullptr;
    StreetGreeting* greeting = nullptr;
    OutdoorObject* car = nullptr;
};

TEST_F(StreetGreetingTest, ATapOnACarThroughTheWindowHonksAndTheCarStretchesAndComesBack) {
    const glm::vec2 onCar = ScreenOf(car->transform()->position());
    // Asked before the tap, so a failure to find the car is told apart from a failure to answer.
    EXPECT_EQ(greeting->ObjectAt(onCar), car);
    Tap(onCar, onCar);
    EXPECT_TRUE(Honked());
    EXPECT_GT(Height(), 1.0f);
    // 20 frames of 0.05 s give the stretch one second to end.
    Frames(20);
    EXPECT_FLOAT_EQ(Height(), 1.0f);
}

TEST_F(StreetGreetingTest, TapsThatAreNotGreetingsStayQuiet) {
    const glm::vec2 onCar = ScreenOf(car->transform()->position());
    struct Case {
        const char* what;
        std::function<void()> arrange;
        glm::vec2 down, up;
    };
    // Screen points are worked out here, before any `arrange` runs. The first, (-4.5, 0.8), lies
    // inside the window but off the car, whose body spans x -3.5 to -2.5 and y -0.5 to 0.5.
    const Case cases[] = {
        {"beside the car", [] {}, ScreenOf({-4.5f, 0.8f, 0.0f}), ScreenOf({-4.5f, 0.8f, 0.0f})},
        {"a drag over the car", [] {}, onCar, onCar + glm::vec2(60.0f, 0.0f)},
        {"on the car but outside the window",
         [this] {
             // Ends the window at -3.6, just left of the car's edge at -3.5.
             greeting->windowMax = {-3.6f, 1.0f, 0.0f};
         },
         onCar, onCar},
        {"on something nearer in front of the car",
         [this] {
             auto* box = engine::GameObject::Create("Radio");
             // The line from the camera at (0, 0, 10) to the car at (-3, 0, 0) has covered 0.7 of
             // its length at z = 3, which gives x = -3 * 0.7 = -2.1.
             box->transform()->SetPosition({-2.1f, 0.0f, 3.0f});  // on the way to the car
             box->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
         },
         onCar, onCar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the narrowed window of the third case. The box of the last case is not removed,
        // so that case has to stay last.
        greeting->windowMax = {0.0f, 1.0f, 0.0f};
        c.arrange();
        Tap(c.down, c.up);
        EXPECT_FALSE(Honked());
        EXPECT_FLOAT_EQ(Height(), 1.0f);
    }
}

}  // namespace
