/*
 * Builds a scene of three shelves and a camera and writes it as JSON. One plank mesh is written
 * first and its path shared by the shelves, which hold prefabs by path rather than copies of their
 * geometry. Each node tree becomes JSON only once its children have been moved into it.
 */
#include "tools_preview_scene.h"

#include "materials.h"
#include "scene_node.h"
#include "solid_shapes.h"
#include "tool_clips.h"
#include "tool_finishes.h"

namespace assetgen {
namespace {

constexpr float kShelfWidth = 5.6f;
constexpr float kSpacing = 0.62f;

SceneNode Camera() {
    // Tilted 16 degrees down from y 2.4, the view meets the shelves' plane at about 2.4 - 3.9 *
    // tan(16°) = 1.28, between the top and paint shelves.
    SceneNode camera("PreviewCamera", {0.0f, 2.4f, 3.9f});
    camera.tag = "MainCamera";
    camera.euler = {-16.0f, 0.0f, 0.0f};
    camera.Component("Camera",
                     {{"fieldOfView", 40.0}, {"backgroundColor", {0.94, 0.98, 0.96, 1.0}}});
    return camera;
}

// A shelf at `y` with the prefabs on it, evenly spread; `extra` goes at the right end.
SceneNode Shelf(const std::string& name, float y, const std::vector<std::string>& prefabs,
                const std::string& shelfMesh, std::vector<SceneNode> extra = {}) {
    SceneNode shelf(name, {0.0f, y, 0.0f});
    SceneNode plank("Plank");
    plank.Mesh(shelfMesh, kOpaqueMaterial);
    shelf.Add(std::move(plank));
    const int count = static_cast<int>(prefabs.size() + extra.size());
    // Centres the row on x = 0: seven items run from -1.86 to 1.86.
    const float first = -0.5f * kSpacing * static_cast<float>(count - 1);
    int slot = 0;
    for (const std::string& path : prefabs) {
        // Named after the last path segment, so "Tools/Comb" gives "Comb"; a path without a slash
        // is kept whole, as npos + 1 wraps to 0.
        SceneNode item(path.substr(path.rfind('/') + 1), {first + kSpacing * slot++, 0.0f, 0.0f});
        item.prefab = path;
        shelf.Add(std::move(item));
    }
    for (SceneNode& e : extra) {
        // The slot count carries on from the prefabs; only x is overwritten, so an extra keeps its
        // own y and z.
        e.position.x = first + kSpacing * slot++;
        shelf.Add(std::move(e));
    }
    return shelf;
}

// The first tool once more, popping up: its own selection clip moves this wrapper.
SceneNode PoppingCopy(const std::string& prefab) {
    SceneNode wrapper("PoppingTool");
    wrapper.Component("Animation", {{"clip", prefab + "/Animations/" + kSelectionActive},
                                    {"playAutomatically", true}});
    SceneNode copy("PoppingToolModel");
    copy.prefab = prefab;
    wrapper.Add(std::move(copy));
    return wrapper;
}

}  // namespace

void WriteToolsPreview(AssetWriter& out, const std::vector<std::string>& tools,
                       const std::vector<std::string>& cans) {
    const glm::vec3 wood = Rgb(250, 214, 176);
    const std::string shelfMesh = WriteMeshAsset(
        out, "Tools/Preview/Shelf",
        Painted(RoundedBox({kShelfWidth, 0.05f, 0.5f}, 0.02f).Transform(Placement({0, -0.025f, 0})),
                // Lit as if seen from above, so the shelf's top is not in the dark.
                [wood](const glm::vec3&, const glm::vec3& n) {
                    return Lit(wood, n + glm::vec3(0.0f, -0.6f, 0.9f));
                }));
    // The popping copy takes a slot on the top shelf, so one tool fewer goes there: 13 tools give
    // half = 7, six plus the copy on top and seven in the middle.
    const std::size_t half = (tools.size() + 1) / 2;
    const std::vector<std::string> top(tools.begin(),
                                       tools.begin() + static_cast<std::ptrdiff_t>(half - 1));
    const std::vector<std::string> middle(tools.begin() + static_cast<std::ptrdiff_t>(half - 1),
                                          tools.end());
    std::vector<SceneNode> popping;
    if (!tools.empty()) popping.push_back(PoppingCopy(tools.front()));

    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(Camera().ToJson());
    objects.push_back(Shelf("TopShelf", 1.8f, top, shelfMesh, std::move(popping)).ToJson());
    objects.push_back(Shelf("MiddleShelf", 1.05f, middle, shelfMesh).ToJson());
    objects.push_back(Shelf("PaintShelf", 0.3f, cans, shelfMesh).ToJson());
    out.Json("Scenes/ToolsPreview.json", {{"objects", objects}}, 1);
}

}  // namespace assetgen
