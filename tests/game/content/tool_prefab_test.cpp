// The generated tool models as the tools table loads them: every prefab builds through the
// engine's resources without a warning, has the parts the tool behaviours look for, the clips
// they play (on parts that exist), a touch collider round what is drawn, and drawable meshes;
// the preview scene shows them all.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/engine_components.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace salon::testing {
namespace {

// These paths start below the prefab's root, in the form AtPath walks.
constexpr const char* kHolder = "modelHolder";
constexpr const char* kModel = "modelHolder/mainModel";
constexpr const char* kShowerHolder = "ShowerHandle/HandleShift/modelHolder";
constexpr const char* kShowerModel = "ShowerHandle/HandleShift/modelHolder/mainModel";

// One row of expectations per prefab, shared by the parameterised tests and the preview scene's
// test. A null mainModel does double duty: it skips the put-back check on the model and tells the
// pick test that the player is a can's lid, in which case popsUp is not looked at.
struct ToolCase {
    const char* prefab;              // below "Tools/"
    std::vector<std::string> parts;  // paths of child names below the root
    const char* player;              // the part whose Animation holds `clips`
    // Order matters: the pick test plays clips[0] as the picked clip and clips[1] as the put-back
    // clip.
    std::vector<std::string> clips;
    const char* mainModel;  // the part the Tool's start looks at for its put-back clip, or null
    const char* collider;   // the part with the touch collider ("" for the root)
    bool popsUp = true;     // a picked tool rises; the shower's head stays at the finger
};

// Failures name the prefab rather than the bytes of the case.
void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.prefab;
}

// The holder plays both selection clips, while the model inside it needs a put-back clip of its
// own. The empty collider path puts the touch area on the root, so it has to enclose the meshes of
// the whole tool.
ToolCase TableTool(const char* prefab) {
    return {prefab,  {kHolder, kModel},
            kHolder, {"ToolSelectionActive", "ToolSelectionInactive"},
            kModel,  ""};
}

// The lid is the player here, so picking is judged by how far the lid turns and not by a rise in
// height.
ToolCase PaintCan(const char* prefab) {
    return {prefab,           {"tool_color_can", "tool_color_cap", "tool_color_top"},
            "tool_color_cap", {"color_can_open", "color_can_close"},
            nullptr,          ""};
}

// The collider sits on the handle and the hose is the handle's sibling, so the hose is left out of
// the comparison between touch area and drawn meshes.
ToolCase Shower() {
    ToolCase c{"Shower",
               {"ShowerHandle", "ShowerHandle/HandleShift", kShowerModel, "ShowerHandle/HoseAnchor",
                "Hose"},
               kShowerHolder,
               {"ToolSelectionActive", "ToolSelectionInactive"},
               kShowerModel,
               "ShowerHandle",
               false};
    // Adds five paths below the model, from WaterJet1 to WaterJet5.
    for (int i = 1; i <= 5; ++i)
        c.parts.push_back(std::string(kShowerModel) + "/WaterJet" + std::to_string(i));
    return c;
}

// The object at `path` (child names joined by '/') below `root`, or null.
engine::GameObject* AtPath(engine::GameObject* root, const std::string& path) {
    // An empty path yields no names, so the walk ends where it began and returns the root; the ""
    // collider of most rows relies on this. With "Hose/X" and no Hose, the first Find gives null
    // and the loop stops before it looks for X.
    engine::Transform* at = root->transform();
    std::stringstream names(path);
    for (std::string name; at && std::getline(names, name, '/');) at = at->Find(name);
    return at ? at->gameObject() : nullptr;
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The prefab names also become gtest case names, so each has to be unique and made of letters,
// digits or underscores.
std::vector<ToolCase> AllTools() {
    return {TableTool("Comb"),
            TableTool("Scissors"),
            TableTool("Razor"),
            TableTool("Shaver"),
            Shower(),
            TableTool("Shampoo"),
            TableTool("Towel"),
            TableTool("BlowDryer"),
            TableTool("CurlingIron"),
            TableTool("Straightener"),
            TableTool("Frizzer"),
            TableTool("GrowBottle"),
            TableTool("ColorSpray"),
            TableTool("Camera"),
            PaintCan("PaintCanRed"),
            PaintCan("PaintCanOrange"),
            PaintCan("PaintCanYellow"),
            PaintCan("PaintCanGreen"),
            PaintCan("PaintCanBlue"),
            PaintCan("PaintCanPurple"),
            PaintCan("PaintCanPink"),
            PaintCan("PaintCanBrown"),
            PaintCan("PaintCanRainbow")};
}

// The comparison relies on LogLevel rising with severity: Warning and whatever ranks above it
// fail, one failure per entry with its own message.
void ExpectNoWarnings(const engine::LogCapture& log) {
    for (const engine::LogEntry& e : log.entries())
        EXPECT_LT(e.level, engine::LogLevel::Warning) << e.message;
}

class ToolAssetsTest : public ::testing::Test {
  protected:
    // The component types are registered before a test builds a prefab or scene out of them.
    void SetUp() override {
        eng = std::make_unique<engine::Engine>();
        engine::Resources::SetRoot(STRAND_ASSETS_DIR);
        engine::RegisterEngineComponents();
    }
    // The engine goes first, so whatever its objects do while being destroyed still finds the
    // resources in place.
    void TearDown() override {
        eng.reset();
        engine::Resources::Reset();
    }

    std::unique_ptr<engine::Engine> eng;
};

// The parameter is mixed in here and not in the base, so that the preview test can use the same
// set-up as a plain TEST_F.
class ToolPrefabTest : public ToolAssetsTest, public ::testing::WithParamInterface<ToolCase> {
  protected:
    void SetUp() override {
        ToolAssetsTest::SetUp();
        // The capture starts after the base set-up, so it holds what loading and instantiating
        // log, not what registering the components logs.
        engine::LogCapture log;
        auto prefab =
            engine::Resources::Load<engine::Prefab>(std::string("Tools/") + GetParam().prefab);
        ASSERT_TRUE(prefab);
        root = engine::Instantiate(*prefab);
        ASSERT_NE(root, nullptr);
        ExpectNoWarnings(log);
    }

    // Null stands for a missing part as well as for a part without an Animation; the tests assert
    // on it before use.
    engine::Animation* PlayerOf(const char* path) {
        engine::GameObject* part = AtPath(root, path);
        return part ? part->GetComponent<engine::Animation>() : nullptr;
    }

    engine::GameObject* root = nullptr;
};

TEST_P(ToolPrefabTest, LoadsWithItsPartsClipsColliderAndDrawableMeshes) {
    const ToolCase& c = GetParam();
    EXPECT_EQ(root->name(), c.prefab) << "the table finds the camera button by its name";
    for (const std::string& part : c.parts) EXPECT_NE(AtPath(root, part), nullptr) << part;

    engine::GameObject* playerObject = AtPath(root, c.player);
    engine::Animation* player = PlayerOf(c.player);
    ASSERT_NE(player, nullptr) << c.player;
    for (const std::string& name : c.clips) {
        engine::AnimationClip* clip = player->GetClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length, 0.0f) << name;
        // Curve paths count from the object that holds the player, not from the prefab's root. An
        // empty path means the player's own object, so there is no part to look up.
        for (const engine::ClipCurve& curve : clip->curves)
            EXPECT_TRUE(curve.path.empty() || AtPath(playerObject, curve.path))
                << name << ": " << curve.path;
    }
    if (c.mainModel) {
        engine::Animation* model = PlayerOf(c.mainModel);
        ASSERT_NE(model, nullptr) << "the tool's start looks here for its put-back clip";
        EXPECT_NE(model->GetClip("ToolSelectionInactive"), nullptr);
    }

    engine::GameObject* touch = AtPath(root, c.collider);
    ASSERT_NE(touch, nullptr);
    auto* box = touch->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The collider's box has to enclose each drawn mesh on all three axes, with 1e-4 of slack for
    // rounding. If a mesh starts at -0.2 on x, the box has to start at -0.1999 or lower.
    const engine::Bounds area = box->bounds();
    const auto filters = touch->GetComponentsInChildren<engine::MeshFilter>(true);
    ASSERT_FALSE(filters.empty());
    for (engine::MeshFilter* filter : filters) {
        const std::string name = filter->gameObject()->name();
        ASSERT_TRUE(filter->mesh()) << name;
        const engine::Mesh& mesh = *filter->mesh();
        EXPECT_FALSE(mesh.vertices().empty()) << name;
        EXPECT_FALSE(mesh.triangles().empty()) << name;
        // Fatal, so a broken mesh gives one failure instead of one per vertex, and its bounds are
        // not compared at all.
        for (const glm::vec3& v : mesh.vertices()) ASSERT_TRUE(Finite(v)) << name;
        // A touch anywhere on what is drawn lands on the tool.
        const engine::Bounds drawn = filter->GetComponent<engine::MeshRenderer>()->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(area.min()[axis], drawn.min()[axis] + 1e-4f) << name << " axis " << axis;
            EXPECT_GE(area.max()[axis], drawn.max()[axis] - 1e-4f) << name << " axis " << axis;
        }
    }
}

// Steps this one player directly, without the engine, in whole sixtieths of a second. The time is
// rounded up: 0.02 s takes two steps, as the second starts at about 0.0167, and so plays about
// 0.033 s.
void PlayFor(engine::Animation& player, float seconds) {
    constexpr float kDt = 1.0f / 60.0f;
    for (float t = 0.0f; t < seconds; t += kDt) player.Step(kDt);
}

// As the tool and the paint page play them: a cross-fade to the picked clip, later one to the
// put-back clip (a can's lid is stopped first).
TEST_P(ToolPrefabTest, PickingShowsItAndPuttingBackReturnsToRest) {
    const ToolCase& c = GetParam();
    engine::Animation* player = PlayerOf(c.player);
    ASSERT_NE(player, nullptr);
    engine::Transform* part = player->transform();
    // Taken before anything plays, so both the rise and the return are measured from the prefab's
    // own resting place.
    const glm::vec3 rest = part->localPosition();
    const bool lid = c.mainModel == nullptr;

    if (lid) player->Stop();
    // Even the longer fade of 0.2 s is over well within the second played, so the checks see the
    // picked clip alone.
    player->CrossFade(c.clips[0], lid ? 0.05f : 0.2f);
    PlayFor(*player, 1.0f);
    if (lid) {
        // The lid's own downward direction has z 0 while the lid is unturned and z 1 once its
        // underside faces straight along +z. The bound of 0.9 allows about 26 degrees off that.
        EXPECT_GT(part->TransformDirection({0, -1, 0}).z, 0.9f)
            << "the open lid shows its underside";
    } else if (c.popsUp) {
        EXPECT_GT(part->localPosition().y - rest.y, 0.05f) << "the picked tool pops up";
    } else {
        EXPECT_NEAR(part->localPosition().y, rest.y, 1e-4f) << "the head stays at the finger";
    }

    if (lid) player->Stop();
    player->CrossFade(c.clips[1], lid ? 0.05f : 0.2f);
    PlayFor(*player, 1.0f);
    // Position is compared with the recorded rest, but scale and rotation with 1 and no turn, so a
    // put-back clip has to end there whatever the prefab began with.
    EXPECT_LT(glm::distance(part->localPosition(), rest), 1e-3f);
    EXPECT_LT(glm::distance(part->localScale(), glm::vec3(1.0f)), 1e-3f);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle, so 0.9999 allows a turn of about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(part->localRotation(), glm::quat(1, 0, 0, 0))), 0.9999f);
}

// Names each case after its prefab, as in
// Tools/ToolPrefabTest.PickingShowsItAndPuttingBackReturnsToRest/Comb, so one tool can be run by
// filter.
INSTANTIATE_TEST_SUITE_P(Tools, ToolPrefabTest, ::testing::ValuesIn(AllTools()),
                         [](const auto& info) { return std::string(info.param.prefab); });

TEST_F(ToolAssetsTest, PreviewSceneShowsEveryToolAndPopsUpItsExtraComb) {
    engine::LogCapture log;
    ASSERT_TRUE(eng->scenes().LoadSceneNow("ToolsPreview"));
    // One second of frames gives the popping tool time to rise, and keeps the capture open for
    // warnings that come only while the scene runs.
    for (int frame = 0; frame < 60; ++frame) eng->Step(1.0f / 60.0f);
    ExpectNoWarnings(log);
    for (const ToolCase& c : AllTools())
        EXPECT_NE(engine::GameObject::Find(c.prefab), nullptr) << c.prefab;
    engine::GameObject* popping = engine::GameObject::Find("PoppingTool");
    ASSERT_NE(popping, nullptr);
    // An absolute local height, unlike the pick test, which measures from the resting place.
    EXPECT_GT(popping->transform()->localPosition().y, 0.1f) << "its ToolSelectionActive played";
}

}  // namespace
}  // namespace salon::testing
