// The state dump: every object with its fields, references as ids or paths, and a file that
// reads back as the same JSON.
#include "engine/core/state_dump.h"

#include <gtest/gtest.h>

#include "asset_folder.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/scene_file.h"
#include "probe.h"
#include "test_components.h"

using namespace engine;
using namespace engine::test;
using nlohmann::json;

namespace {

// Builds two scenes' worth of objects: Root with an inactive Child in the active scene, and Keeper
// in the persistent one. Holder's fields then cover a reference within the scene, one across
// scenes and, with peer left unset, a null one.
class StateDump : public CoreTest {
  protected:
    void SetUp() override {
        RegisterTestComponents();
        keeper = GameObject::Create("Keeper");
        eng.scenes().DontDestroyOnLoad(keeper);
        root = GameObject::Create("Root");
        child = GameObject::Create("Child");
        // With false the child keeps its local values. Root stands at the origin, so the local
        // position set next is also the world position the dump must show.
        child->transform()->SetParent(root->transform(), false);
        child->transform()->SetLocalPosition({0, 1, 0});
        child->SetActive(false);
        holder = root->AddComponent<Holder>();
        holder->count = 3;
        holder->target = child;
        holder->anchor = keeper->transform();
        child->AddComponent<Marker>()->value = 8;
        // Probe is not in the component registry, so it shows how the dump names a type it has no
        // registered name for.
        AddProbe(child, "unregistered");
    }
    GameObject* keeper = nullptr;
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    Holder* holder = nullptr;
};

TEST_F(StateDump, ListsObjectsFieldsAndReferences) {
    json dump = DumpSceneState(eng.scenes().activeScene());
    // One entry, as Child is nested under Root's "children" and Keeper belongs to another scene.
    ASSERT_EQ(dump["objects"].size(), 1u);
    const json& r = dump["objects"][0];
    EXPECT_EQ(r["name"], "Root");
    EXPECT_EQ(r["id"], 1);
    EXPECT_EQ(r["path"], "Root");
    const json& h = r["components"][0];
    EXPECT_EQ(h["type"], "Holder");
    EXPECT_EQ(h["fields"]["count"], 3);
    // Root has id 1 and Child id 2. An id means something within one scene's dump, so the anchor
    // in the other scene is written as scene, path and component instead.
    EXPECT_EQ(h["fields"]["target"], (json{{"ref", 2}}));
    EXPECT_EQ(
        h["fields"]["anchor"],
        (json{{"scene", "DontDestroyOnLoad"}, {"path", "Keeper"}, {"component", "Transform"}}));
    EXPECT_EQ(h["fields"]["peer"], nullptr);

    const json& c = r["children"][0];
    EXPECT_EQ(c["path"], "Root/Child");
    EXPECT_EQ(c["active"], false);
    EXPECT_EQ(c["activeInHierarchy"], false);
    EXPECT_EQ(c["world"]["position"], json::array({0, 1, 0}));
    // Marker and Probe: the Transform is not listed among the components, which is also why Holder
    // is Root's entry 0.
    ASSERT_EQ(c["components"].size(), 2u);
    EXPECT_EQ(c["components"][0]["fields"]["value"], 8);
    EXPECT_EQ(c["components"][1]["type"], "engine::test::Probe")
        << "unregistered ones appear under their C++ name";
}

TEST_F(StateDump, TheFileHoldsBothScenesAndReadsBackEqual) {
    Step(3);
    AssetFolder files;  // a clean folder to write into
    std::filesystem::path file = files.root() / "dump" / "state.json";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(WriteStateDump(file));
    std::optional<json> read = ReadJsonFile(file);
    ASSERT_TRUE(read);
    // No frame runs between the write and this second dump, so the two must agree, frame number
    // included.
    EXPECT_EQ(*read, DumpEngineState());
    EXPECT_EQ((*read)["frame"], 3);
    ASSERT_EQ((*read)["scenes"].size(), 2u);
    EXPECT_EQ((*read)["scenes"][0]["scene"], "DontDestroyOnLoad");
    EXPECT_EQ((*read)["scenes"][1]["objects"][0]["name"], "Root");
}

TEST_F(StateDump, AnUnwritablePathIsAnError) {
    LogCapture log;
    // Folders cannot be created under /proc, not even by root, so the write fails whoever runs the
    // test.
    EXPECT_FALSE(WriteStateDump("/proc/no/such/dir/state.json"));
    EXPECT_TRUE(log.Contains("state dump not written", LogLevel::Error));
}

// A dump is a scene file: loading it back gives a scene that dumps the same.
TEST_F(StateDump, ReadsBackAsASceneThatDumpsTheSame) {
    // A scene is built from registered component names, so the unregistered Probe has to go before
    // the dump is taken.
    DestroyImmediate(child->GetComponent<Probe>());
    // Keeper is outside the dumped scene; pointing at Child makes the anchor a plain id that the
    // new scene can resolve by itself.
    holder->anchor = child->transform();
    json before = DumpSceneState(eng.scenes().activeScene());
    eng.scenes().RegisterScene(
        "Again", [&](Scene& scene) { return BuildSceneFromJson(before, scene, "dump"); });
    ASSERT_TRUE(eng.scenes().LoadSceneNow("Again"));
    json after = DumpSceneState(eng.scenes().activeScene());
    // The new scene is called "Again", so the name is the one difference allowed and is evened out
    // before comparing.
    after["scene"] = before["scene"];
    EXPECT_EQ(after, before);
}

}  // namespace
