// What a frame draws, headless: UiModule::BuildFrame without a render device.
#include "engine/ui/ui_module.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_mask.h"
#include "ui_test_scene.h"

namespace engine::test {
namespace {

class UiModuleTest : public UiTestScene {
  protected:
    UiModuleTest() : ui(UiModule::Install(eng)) {}
    /// Lower left x of each quad of the frame, in drawing order.
    std::vector<float> DrawnX() {
        std::vector<float> xs;
        const UiMesh& mesh = ui.BuildFrame();
        for (int q = 0; q < mesh.quadCount(); ++q) xs.push_back(mesh.vertices()[q * 4].position.x);
        return xs;
    }
    UiModule& ui;
};

TEST_F(UiModuleTest, FrameDrawsCanvasesBySortOrderAndElementsInHierarchyOrder) {
    Image* parent = Place({0, 0}, {10, 10});
    Place(parent->gameObject(), {10, 0}, {10, 10});  // child: after its parent
    Place({30, 0}, {10, 10});                        // later sibling: on top
    GameObject* front = GameObject::Create("Front");
    front->AddComponent<Canvas>()->sortOrder = 1;
    Place(front, {100, 0}, {10, 10});
    GameObject* back = GameObject::Create("Back");
    back->AddComponent<Canvas>()->sortOrder = -1;
    Place(back, {200, 0}, {10, 10});
    EXPECT_EQ(DrawnX(), (std::vector<float>{200, 0, 10, 30, 100}));
}

TEST_F(UiModuleTest, HiddenPartsAreLeftOut) {
    Place({0, 0}, {10, 10});
    Image* disabled = Place({10, 0}, {10, 10});
    disabled->SetEnabled(false);
    Image* inactive = Place({20, 0}, {10, 10});
    Place(inactive->gameObject(), {0, 0}, {10, 10});  // below an inactive object
    inactive->gameObject()->SetActive(false);
    Image* panel = Place({40, 0}, {10, 10});
    Canvas* nested = panel->gameObject()->AddComponent<Canvas>();
    Place(panel->gameObject(), {10, 0}, {10, 10});
    EXPECT_EQ(DrawnX(), (std::vector<float>{0, 40, 50}));
    nested->SetEnabled(false);
    EXPECT_EQ(DrawnX(), (std::vector<float>{0}));
    canvas->SetEnabled(false);
    EXPECT_TRUE(DrawnX().empty());
}

TEST_F(UiModuleTest, ElementsScrolledOutOfAMaskAreNotDrawn) {
    Image* view = Place({0, 0}, {100, 100});
    view->gameObject()->AddComponent<RectMask>();
    Place(view->gameObject(), {50, 0}, {100, 10});  // half inside: cut at the mask
    Place(view->gameObject(), {200, 0}, {10, 10});  // outside
    const UiMesh& mesh = ui.BuildFrame();
    ASSERT_EQ(mesh.quadCount(), 2);
    EXPECT_EQ(mesh.vertices()[4 + 2].position.x, 100.0f);
}

}  // namespace
}  // namespace engine::test
