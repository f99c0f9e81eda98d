// Scene files: objects, fields and references come out of Scenes/<name>.json, and a broken
// part is a warning that names the file and the object.
#include "engine/core/scene_file.h"

#include <gtest/gtest.h>

#include "asset_folder.h"
#include "engine/core/log.h"
#include "probe.h"
#include "test_components.h"

using namespace engine;
using namespace engine::test;

namespace {

// Writes scene JSON into an AssetFolder, loads it by name through the scene manager, and checks
// the objects that were built or the messages that were logged. SetUp registers the test
// components before any load, because the files name them by type. Damage comes in two grades: a
// file that is no scene fails the load with an error and leaves the current scene in place, while
// a broken node, component or field costs a warning and the rest is still built. The second grade
// is run from a table of broken nodes.
class SceneFile : public CoreTest {
  protected:
    void SetUp() override { RegisterTestComponents(); }
    // Asks the manager anew on each call, because a load replaces the active scene and a reference
    // kept from before would still name the old one.
    Scene& active() { return eng.scenes().activeScene(); }
    AssetFolder assets;
};

// Room points to ids 2 and 3, which only appear further down as its children, so references cannot
// be filled while the objects are read in order. Shelf is inactive to show that its Awake is held
// back, and Second has no id because nothing refers to it.
constexpr const char* kRoom = R"({"objects": [
  {"id": 1, "name": "Room", "tag": "GUI", "layer": 5,
   "transform": {"position": [1, 2, 3], "euler": [0, 0, 90], "scale": [2, 2, 2]},
   "components": [{"type": "Holder",
                   "fields": {"count": 7, "speed": 0.5, "label": "hi", "offset": [1, 0, -1],
                              "tint": [10, 20, 30, 40], "target": {"ref": 2},
                              "anchor": {"ref": 3}, "peer": {"ref": 2, "component": "Holder"},
                              "bones": [{"ref": 2}, null, {"ref": 3, "component": "Transform"}],
                              "stops": [{"place": "door", "seconds": 1.5, "sign": {"ref": 3}},
                                        {"place": "desk"}]}}],
   "children": [
     {"id": 2, "name": "Lamp", "components": [{"type": "Marker"}, {"type": "Holder", "enabled": false},
                                               {"type": "Transform", "fields": {"localPosition": [0, 3, 0]}}]},
     {"id": 3, "name": "Shelf", "active": false, "components": [{"type": "Holder", "fields": {"count": 3}}]}
   ]},
  {"name": "Second"}
]})";

TEST_F(SceneFile, BuildsTheTreeWithFieldsAndReferencesFilledBeforeAwake) {
    assets.Write("Scenes/Room.json", kRoom);
    ASSERT_TRUE(eng.scenes().LoadSceneNow("Room"));
    ASSERT_EQ(active().rootObjects().size(), 2u);
    GameObject* room = active().rootObjects()[0];
    EXPECT_EQ(room->name(), "Room");
    EXPECT_EQ(room->tag(), "GUI");
    EXPECT_EQ(room->layer(), 5);
    EXPECT_EQ(room->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(room->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(room->transform()->localScale(), glm::vec3(2));
    GameObject* lamp = room->FindChildNamed("Lamp");
    GameObject* shelf = room->FindChildNamed("Shelf");
    // Stops the test if a child is missing, since both pointers are used without a check from here
    // on.
    ASSERT_TRUE(lamp && shelf);
    EXPECT_EQ(lamp->transform()->parent(), room->transform());
    EXPECT_EQ(lamp->transform()->localPosition(), glm::vec3(0, 3, 0))
        << "a Transform entry fills the own transform";
    EXPECT_FALSE(shelf->activeSelf());

    auto* h = room->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->count, 7);
    EXPECT_FLOAT_EQ(h->speed, 0.5f);
    EXPECT_EQ(h->label, "hi");
    EXPECT_EQ(h->offset, glm::vec3(1, 0, -1));
    EXPECT_EQ(h->tint, (Color32{10, 20, 30, 40}));
    EXPECT_EQ(h->target.get(), lamp);
    EXPECT_EQ(h->anchor.get(), shelf->transform()) << "an object reference fills a Transform field";
    // Naming a component picks it out of the referenced object. Lamp's Holder is disabled, which
    // does not keep it from being found.
    EXPECT_EQ(h->peer.get(), lamp->GetComponent<Holder>());
    // The null in the middle keeps its place, so the entries after it do not move up: three in the
    // file, three in the list.
    ASSERT_EQ(h->bones.size(), 3u);
    EXPECT_EQ(h->bones[0].get(), lamp->transform());
    EXPECT_EQ(h->bones[1].get(), nullptr);
    EXPECT_EQ(h->bones[2].get(), shelf->transform());
    ASSERT_EQ(h->stops.size(), 2u);
    EXPECT_EQ(h->stops[0].place, "door");
    EXPECT_FLOAT_EQ(h->stops[0].seconds, 1.5f);
    EXPECT_EQ(h->stops[0].sign.get(), shelf) << "a record's references are resolved too";
    // This record gives only its place; the absent "sign" leaves an empty reference and the record
    // still counts.
    EXPECT_EQ(h->stops[1].place, "desk");
    EXPECT_EQ(h->stops[1].sign.get(), nullptr);
    // Shelf's Holder, not yet awoken, shows -1 below. Seeing 7 here means Awake ran and the field
    // was already filled by then.
    EXPECT_EQ(h->countAtAwake, 7);
    EXPECT_TRUE(h->targetAtAwake) << "references are resolved before Awake";
    EXPECT_TRUE(h->awokenAtEnable);

    EXPECT_FALSE(lamp->GetComponent<Holder>()->enabled());
    EXPECT_EQ(shelf->GetComponent<Holder>()->countAtAwake, -1)
        << "an inactive object is not awoken";
    // Activation runs the Awake that was held back, and it sees the count of 3 from the file.
    shelf->SetActive(true);
    EXPECT_EQ(shelf->GetComponent<Holder>()->countAtAwake, 3);
}

TEST_F(SceneFile, LoadSceneFindsTheFileInAnyLetterCaseAndSwitchesWhenTheFrameIsPresented) {
    assets.Write("Scenes/Salon.json", R"({"objects": [{"name": "A"}]})");
    // The builder's result tells whether the scene was built, so a created object doubles as the
    // success value.
    eng.scenes().RegisterScene(
        "Code", [&](Scene& scene) { return GameObject::CreateIn(scene, "B") != nullptr; });
    eng.scenes().LoadSceneNow("Code");
    // Only asks for the change, unlike LoadSceneNow above, so B is still there until Step has
    // presented the frame.
    eng.scenes().LoadScene("salon");
    EXPECT_NE(GameObject::Find("B"), nullptr) << "the change waits for the end of the frame";
    Step();
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_NE(GameObject::Find("A"), nullptr);
}

TEST_F(SceneFile, ASceneWithoutFileOrBuilderIsNotFound) {
    LogCapture log;
    EXPECT_FALSE(eng.scenes().HasScene("Nowhere"));
    EXPECT_FALSE(eng.scenes().LoadSceneNow("Nowhere"));
    EXPECT_TRUE(log.Contains("scene not found: Nowhere", LogLevel::Error));
}

TEST_F(SceneFile, ADamagedFileFailsTheLoadAndLeavesTheSceneAsItWas) {
    // Two kinds of damage: here valid JSON whose "objects" is a number, and in the next file text
    // that breaks off inside its list and cannot be parsed.
    assets.Write("Scenes/Broken.json", R"({"objects": 5})");
    assets.Write("Scenes/Garbled.json", R"({"objects": [)");
    // Marks the current scene. Finding it after both attempts shows that neither one cleared the
    // old scene before failing.
    GameObject::Create("Before");
    LogCapture log;
    EXPECT_FALSE(eng.scenes().LoadSceneNow("Broken"));
    EXPECT_TRUE(
        log.Contains("not a scene (no \"objects\" list): Scenes/Broken.json", LogLevel::Error));
    // Takes the deferred way this time, so the load made at the end of a frame has to cope with a
    // damaged file as well.
    eng.scenes().LoadScene("Garbled");
    Step();
    EXPECT_TRUE(log.Contains("Garbled.json", LogLevel::Error));
    EXPECT_NE(GameObject::Find("Before"), nullptr);
    // An array at the top has no "objects" key and is refused too, although it is valid JSON. The
    // builder is called directly here, without a file.
    EXPECT_FALSE(BuildSceneFromJson(nlohmann::json::array(), active(), "inline"));
}

// The node is the JSON text of one scene entry, the warning a fragment that the log must contain,
// and "what" labels a failed check.
struct BrokenPart {
    const char* what;
    const char* node;
    const char* warning;  // besides the file and the object's name
};

class SceneFileBrokenPart : public SceneFile, public ::testing::WithParamInterface<BrokenPart> {};

// Each broken part is named in a warning; the object around it and the next one still load.
TEST_P(SceneFileBrokenPart, IsAWarningAndTheRestLoads) {
    const BrokenPart& part = GetParam();
    // The node is pasted in as it stands and followed by a comma, so each table entry must be one
    // complete JSON value. After comes behind it, which shows that reading went on past the
    // damage.
    assets.Write("Scenes/Bad.json",
                 std::string(R"({"objects": [)") + part.node + R"(, {"name": "After"}]})");
    LogCapture log;
    ASSERT_TRUE(eng.scenes().LoadSceneNow("Bad"));
    EXPECT_TRUE(log.Contains(part.warning, LogLevel::Warning)) << part.what;
    EXPECT_TRUE(log.Contains("Scenes/Bad.json", LogLevel::Warning)) << part.what;
    EXPECT_NE(GameObject::Find("After"), nullptr) << part.what;
}

// Each entry breaks one thing and keeps the rest valid. Id 99 belongs to no node; the missing
// component is looked for on id 1, which is Obj itself, so only the Marker is lacking; the
// position has two numbers instead of three; Twin repeats its parent's id. Records are counted
// from zero in the message, hence stops[0] for the first.
INSTANTIATE_TEST_SUITE_P(
    Parts, SceneFileBrokenPart,
    ::testing::Values(
        BrokenPart{
            "unknown type",
            R"({"name": "Obj", "components": [{"type": "NoSuchThing"}, {"type": "Holder"}]})",
            "unknown component type 'NoSuchThing' on 'Obj'"},
        BrokenPart{
            "field of the wrong form",
            R"({"name": "Obj", "components": [{"type": "Holder", "fields": {"count": "many"}}]})",
            "field 'count' of Holder on 'Obj'"},
        BrokenPart{
            "unknown id",
            R"({"name": "Obj", "components": [{"type": "Holder", "fields": {"target": {"ref": 99}}}]})",
            "unknown id 99"},
        BrokenPart{
            "missing component",
            R"({"id": 1, "name": "Obj", "components": [{"type": "Holder", "fields": {"peer": {"ref": 1, "component": "Marker"}}}]})",
            "'Obj' has no Marker"},
        BrokenPart{
            "not a reference",
            R"({"name": "Obj", "components": [{"type": "Holder", "fields": {"target": 3}}]})",
            "field 'target' of Holder on 'Obj'"},
        BrokenPart{"missing prefab", R"({"name": "Obj", "prefab": "Props/Gone"})",
                   "missing prefab Props/Gone for 'Obj'"},
        BrokenPart{"bad transform", R"({"name": "Obj", "transform": {"position": [1, 2]}})",
                   "the transform of 'Obj'"},
        BrokenPart{"duplicate id",
                   R"({"id": 4, "name": "Obj", "children": [{"id": 4, "name": "Twin"}]})",
                   "id 4 used twice"},
        BrokenPart{
            "record list that is no list",
            R"({"name": "Obj", "components": [{"type": "Holder", "fields": {"stops": {}}}]})",
            "field 'stops' of Holder on 'Obj'"},
        BrokenPart{
            "record field of the wrong form",
            R"({"name": "Obj", "components": [{"type": "Holder", "fields": {"stops": [{"seconds": "soon"}]}}]})",
            "field 'seconds' of stops[0] of Holder on 'Obj'"},
        BrokenPart{"untyped component", R"({"name": "Obj", "components": [{"fields": {}}]})",
                   "component without a type on 'Obj'"}));

TEST_F(SceneFile, ANodeThatIsNoObjectIsSkipped) {
    // The bare 3 is valid JSON but no node. The count of one root below shows that it is dropped
    // and that no empty object takes its place.
    assets.Write("Scenes/Odd.json", R"({"objects": [3, {"name": "Fine"}]})");
    LogCapture log;
    ASSERT_TRUE(eng.scenes().LoadSceneNow("Odd"));
    EXPECT_TRUE(log.Contains("not an object node in Scenes/Odd.json", LogLevel::Warning));
    EXPECT_EQ(active().rootObjects().size(), 1u);
}

}  // namespace
