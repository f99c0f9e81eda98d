// Prefabs from files, nested prefabs with overrides, and copies of live objects.
#include "engine/core/prefab.h"

#include <gtest/gtest.h>

#include "asset_folder.h"
#include "engine/core/log.h"
#include "probe.h"
#include "test_components.h"

using namespace engine;
using namespace engine::test;

namespace {

// Writes small prefab files into a test asset folder, instantiates them and checks names,
// placement, overrides, references and whether components are awake. A second fixture does the
// same for copies of live objects. Both register the test components first, because the builder
// and the copier can only make types that are registered. The recurring question is where a
// reference leads: one that points inside the source must point to the matching part of the same
// new instance.
class PrefabTest : public CoreTest {
  protected:
    void SetUp() override {
        RegisterTestComponents();
        // Ids count within this file only. Holder refers to id 2, the Bulb, which appears later in
        // the text, so the reference cannot be settled when its field is first read.
        assets.Write("Props/Lamp.json", R"({"root": {"id": 1, "name": "Lamp",
            "transform": {"position": [0, 1, 0]},
            "components": [{"type": "Holder", "fields": {"count": 2, "target": {"ref": 2}}}],
            "children": [{"id": 2, "name": "Bulb", "components": [{"type": "Marker", "fields": {"value": 9}}]}]}})");
    }
    AssetFolder assets;
};

TEST_F(PrefabTest, InstantiateBuildsAnAwakeCopyUnderTheParentWithReferencesIntoItself) {
    GameObject* table = GameObject::Create("Table");
    table->transform()->SetLocalPosition({5, 0, 0});
    // The path differs in case from the file that was written, and leaves out the extension.
    GameObject* lamp = Resources::Instantiate("props/LAMP", table->transform());
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->transform()->parent(), table->transform());
    // The table stands at (5, 0, 0) and the lamp's own position is (0, 1, 0), which adds up to (5,
    // 1, 0).
    EXPECT_EQ(lamp->transform()->position(), glm::vec3(5, 1, 0))
        << "the root's transform is local to the parent";
    auto* h = lamp->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->awoken);
    EXPECT_TRUE(h->targetAtAwake);
    EXPECT_EQ(h->target.get(), lamp->FindChildNamed("Bulb"));

    GameObject* second = Resources::Instantiate(Resources::Load<Prefab>("Props/Lamp"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform()->parent(), nullptr);
    // Had the reference been settled once for the loaded prefab, this lamp would point to the
    // first lamp's Bulb.
    EXPECT_EQ(second->GetComponent<Holder>()->target.get(), second->FindChildNamed("Bulb"))
        << "each instance points into itself";
}

TEST_F(PrefabTest, AnInstanceMadeDuringUpdateIsAwakeAtOnceAndStartsNextFrame) {
    Probe* spawner = MakeProbe("spawner");
    Ref<GameObject> lamp;
    spawner->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        lamp = Resources::Instantiate("Props/Lamp");
        EXPECT_TRUE(lamp->GetComponent<Holder>()->awoken);
    };
    Step();
    ASSERT_TRUE(lamp);
    Marker* bulb = lamp->FindChildNamed("Bulb")->GetComponent<Marker>();
    EXPECT_EQ(bulb->value, 9);
    // Still 0, because this frame's Start phase was over by the time the lamp was made.
    EXPECT_EQ(bulb->startFrame, 0u);
    Step();
    // The lamp was made in frame 1, so the Start phase of frame 2 is the first to reach it.
    EXPECT_EQ(bulb->startFrame, 2u);
}

TEST_F(PrefabTest, NestedInstancesTakeOverridesAndKeepTheirOwnIds) {
    // Id 2 is used on purpose in both files: here it is the left lamp, in Lamp.json it is the
    // Bulb. The left entry changes the position and adds a component and a child; the right one
    // changes only name and active state.
    assets.Write("Props/Room.json", R"({"root": {"id": 1, "name": "Room", "children": [
        {"id": 2, "prefab": "Props/Lamp", "name": "LeftLamp", "transform": {"position": [-3, 0, 0]},
         "components": [{"type": "Marker", "fields": {"value": 4}}],
         "children": [{"name": "Shade"}]},
        {"id": 3, "prefab": "Props/Lamp", "name": "RightLamp", "active": false},
        {"name": "Switch", "components": [{"type": "Holder", "fields": {"target": {"ref": 2},
                                                                        "peer": {"ref": 3, "component": "Holder"}}}]}]}})");
    GameObject* room = Resources::Instantiate("Props/Room");
    ASSERT_NE(room, nullptr);
    GameObject* left = room->FindChildNamed("LeftLamp");
    GameObject* right = room->FindChildNamed("RightLamp");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->transform()->localPosition(), glm::vec3(-3, 0, 0))
        << "an override replaces the key it names";
    EXPECT_EQ(right->transform()->localPosition(), glm::vec3(0, 1, 0))
        << "the rest comes from the prefab";
    EXPECT_FALSE(right->activeSelf());
    EXPECT_EQ(left->GetComponent<Marker>()->value, 4) << "an instance may add components";
    EXPECT_NE(left->FindChildNamed("Shade"), nullptr);
    EXPECT_EQ(left->GetComponent<Holder>()->target.get(), left->FindChildNamed("Bulb"))
        << "the prefab's id 2 is not the room's id 2";
    auto* sw = room->FindChildNamed("Switch")->GetComponent<Holder>();
    EXPECT_EQ(sw->target.get(), left);
    // The reference names a component on the object with id 3. It must hold even though that
    // object is inactive and its Holder has not woken.
    EXPECT_EQ(sw->peer.get(), right->GetComponent<Holder>());
    EXPECT_FALSE(right->GetComponent<Holder>()->awoken);
}

TEST_F(PrefabTest, InsideEntriesReachObjectsWithinAnInstanceToAddComponentsAndReferToThem) {
    assets.Write("Props/Desk.json", R"({"root": {"name": "Desk", "children": [
        {"name": "Drawer", "children": [{"name": "Knob"}]}]}})");
    // The paths start below the instance's root. The last two entries cannot be applied, one
    // naming a child that Desk lacks and one having no path; each costs a warning and must not
    // stop the others. The Drawer entry refers to id 6 before the entry that gives it.
    assets.Write("Props/Office.json", R"({"root": {"name": "Office", "children": [
        {"prefab": "Props/Desk", "inside": [
           {"path": "Drawer", "id": 5, "components": [{"type": "Holder", "fields": {"target": {"ref": 6}}}]},
           {"path": "Drawer/Knob", "id": 6, "active": false, "children": [{"name": "Label"}]},
           {"path": "Drawer/Handle"},
           {"id": 7}]},
        {"name": "Lamp", "components": [{"type": "Holder", "fields": {"target": {"ref": 5}}}]}]}})");
    LogCapture log;
    GameObject* office = Resources::Instantiate("Props/Office");
    ASSERT_NE(office, nullptr);
    GameObject* drawer = office->FindChildNamed("Desk")->FindChildNamed("Drawer");
    GameObject* knob = drawer->FindChildNamed("Knob");
    auto* holder = drawer->GetComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->awoken);
    EXPECT_EQ(holder->target.get(), knob) << "a path goes down name by name";
    EXPECT_FALSE(knob->activeSelf());
    EXPECT_NE(knob->FindChildNamed("Label"), nullptr);
    // Id 5 was given inside the Desk entry, yet a sibling outside that instance can use it, since
    // ids belong to the whole file.
    EXPECT_EQ(office->FindChildNamed("Lamp")->GetComponent<Holder>()->target.get(), drawer)
        << "the file refers to an object within the instance by the id it gave it";
    EXPECT_TRUE(log.Contains("nothing at \"Drawer/Handle\"", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("has no path", LogLevel::Warning));
}

TEST_F(PrefabTest, APrefabThatContainsItselfStopsWithAWarning) {
    assets.Write("Props/Loop.json",
                 R"({"root": {"name": "Loop", "children": [{"prefab": "Props/Loop"}]}})");
    LogCapture log;
    GameObject* loop = Resources::Instantiate("Props/Loop");
    // The limit cuts off the inner copies only; the outer object is still built and returned.
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(log.Contains("nested too deep", LogLevel::Warning));
}

TEST_F(PrefabTest, AMissingOrMalformedPrefabIsNullWithAWarning) {
    // Valid JSON with a scene's key in place of "root", so it fails as a prefab and not in
    // parsing.
    assets.Write("Props/NoRoot.json", R"({"objects": []})");
    LogCapture log;
    EXPECT_EQ(Resources::Instantiate("Props/Gone"), nullptr);
    EXPECT_TRUE(log.Contains("Props/Gone", LogLevel::Warning));
    EXPECT_EQ(Resources::Instantiate("Props/NoRoot"), nullptr);
    EXPECT_TRUE(log.Contains("not a prefab", LogLevel::Warning));
    // The null is typed, so that the overload for an already loaded prefab is the one tested.
    EXPECT_EQ(Resources::Instantiate(std::shared_ptr<Prefab>()), nullptr);
}

class CloneTest : public CoreTest {
  protected:
    void SetUp() override { RegisterTestComponents(); }
};

TEST_F(CloneTest, ACopyPointsIntoItselfAndKeepsReferencesToTheOutside) {
    GameObject* outsider = GameObject::Create("Outsider");
    GameObject* original = GameObject::Create("Original");
    original->SetTag("Hair1");
    original->SetLayer(9);
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(original->transform(), false);
    child->transform()->SetLocalPosition({0, 2, 0});
    child->SetActive(false);
    // Holder covers each shape a reference can take: to an object inside, to a transform outside,
    // to the component itself, in a list, and within records.
    auto* h = original->AddComponent<Holder>();
    h->count = 5;
    h->target = child;
    h->anchor = outsider->transform();
    // Must lead to the copy's own Holder afterwards; copied as it stands, it would tie the copy to
    // the original.
    h->peer = h;
    h->bones = {child->transform(), outsider->transform()};
    h->stops = {{"door", 2.0f, child}, {"street", 0.5f, outsider}};
    // The enabled flag belongs to the component's state and has to be carried over as well.
    original->AddComponent<Marker>()->SetEnabled(false);
    original->transform()->SetLocalPosition({1, 0, 0});

    GameObject* copy = Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->name(), "Original");
    EXPECT_EQ(copy->tag(), "Hair1");
    EXPECT_EQ(copy->layer(), 9);
    GameObject* copiedChild = copy->FindChildNamed("Child");
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_NE(copiedChild, child);
    EXPECT_FALSE(copiedChild->activeSelf());
    EXPECT_EQ(copiedChild->transform()->localPosition(), glm::vec3(0, 2, 0));
    auto* c = copy->GetComponent<Holder>();
    EXPECT_EQ(c->count, 5);
    EXPECT_EQ(c->target.get(), copiedChild);
    EXPECT_EQ(c->peer.get(), c);
    EXPECT_EQ(c->anchor.get(), outsider->transform());
    ASSERT_EQ(c->bones.size(), 2u);
    EXPECT_EQ(c->bones[0].get(), copiedChild->transform());
    EXPECT_EQ(c->bones[1].get(), outsider->transform());
    ASSERT_EQ(c->stops.size(), 2u);
    EXPECT_EQ(c->stops[0].place, "door");
    EXPECT_FLOAT_EQ(c->stops[0].seconds, 2.0f);
    EXPECT_EQ(c->stops[0].sign.get(), copiedChild) << "records are copied with their references";
    EXPECT_EQ(c->stops[1].sign.get(), outsider);
    EXPECT_TRUE(c->targetAtAwake);
    EXPECT_FALSE(copy->GetComponent<Marker>()->enabled());
}

TEST_F(CloneTest, WithoutParentTheCopyKeepsTheWorldPlacementAndWithOneTheLocal) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* original = GameObject::Create("Original");
    original->transform()->SetParent(parent->transform(), false);
    original->transform()->SetLocalPosition({1, 0, 0});

    GameObject* loose = Instantiate(*original);
    EXPECT_EQ(loose->transform()->parent(), nullptr);
    glm::vec3 world = original->transform()->position();
    // Copying the local values alone would put it at (1, 0, 0) without a turn. The parent's offset
    // and quarter turn have to be worked into the loose copy, hence the tolerance for rounding.
    EXPECT_NEAR(glm::distance(loose->transform()->position(), world), 0.0f, 1e-5f);
    EXPECT_NEAR(loose->transform()->eulerAngles().z, 90.0f, 1e-3f);

    GameObject* other = GameObject::Create("Other");
    GameObject* placed = Instantiate(*original, other->transform());
    EXPECT_EQ(placed->transform()->parent(), other->transform());
    // Here the local values are taken over as they are, so an exact comparison holds.
    EXPECT_EQ(placed->transform()->localPosition(), glm::vec3(1, 0, 0));
}

TEST_F(CloneTest, AnUnregisteredComponentIsLeftOutWithAWarning) {
    GameObject* original = GameObject::Create("Original");
    // Probe is not among the registered test components, so the copier has no way to make one.
    AddProbe(original, "p");
    LogCapture log;
    // The copy is still made and returned, only without that component.
    GameObject* copy = Instantiate(*original);
    EXPECT_EQ(copy->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(log.Contains("is not registered and is not copied", LogLevel::Warning));
}

}  // namespace
