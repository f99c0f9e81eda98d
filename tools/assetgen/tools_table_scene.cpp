#include "tools_table_scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "accessory_box_model.h"
#include "accessory_items.h"
#include "engine/core/component_registry.h"
#include "game/core/active_tool.h"
#include "materials.h"
#include "mesh_shapes.h"
#include "photo_booth_scene.h"
#include "salon_backdrop.h"
#include "solid_shapes.h"
#include "tool_paint_cans.h"

namespace assetgen {
namespace {

using namespace salon;  // the tools by number

// The pages, by cameraPosition; the table calls the one with the largest x page 0 and shows
// first the one nearest the camera holder's starting x, here the cut-and-wash page. On
// screen, left to right: styling, cut and wash, the photo booth (page 2, which the wallpaper
// manager listens for), paint, and the decorations.
// The table starts on page 3, so a flick of the finger to the left (the view moves right)
// brings the photo booth, a flick to the right the styling tools.
constexpr float kPageSpacing = 4.0f;  // wider than the view at the table, even on a phone
constexpr float kDecorationsPageX = 3 * kPageSpacing;
constexpr float kPaintPageX = 2 * kPageSpacing;
constexpr float kPhotoPageX = kPageSpacing;
constexpr float kCutAndWashPageX = 0.0f;
constexpr float kStylingPageX = -kPageSpacing;
constexpr int kPageCount = 5;
constexpr int kPhotoPage = 2;

// The counter: its top at kTableTop, from kTableBack to kTableFront in z; the tools stand
// in a row at kToolRowZ, their bases on the top.
constexpr float kTableTop = 0.8f;
constexpr float kTableBack = 0.3f, kTableFront = 1.0f;
constexpr float kToolRowZ = 0.72f;
constexpr float kToolScale = 0.65f;
constexpr float kToolSpacing = 0.38f;  // all six fit a 4:3 screen
constexpr float kCanScale = 0.72f;
constexpr float kCanSpacing = 0.235f;

// Touches on the table that miss the tools land on this box behind them, so they drag the
// table; above it begins the customer's tool area.
constexpr float kSurfaceTop = kTableTop + 0.3f;
constexpr float kSurfaceFront = 0.45f;

// The pagination dots in front of the counter, below the tools, local to the camera holder.
constexpr glm::vec3 kDotsCentre{0.0f, -0.652f, -1.2f};
constexpr float kDotSpacing = 0.055f;
constexpr float kDotRadius = 0.0125f;

// The shower's spring (its ShowerHandle: rest length 1.13, mass 0.32, stiffness 2.26) holds
// the head this far below the hose's fixed end; the prefab has a water jet at five nozzles.
constexpr float kShowerHangsFrom = 1.13f + 0.32f * 9.82f / 2.26f;
constexpr int kShowerJets = 5;
constexpr float kShowerHeadLift = 0.12f;  // the head above the prefab's root

constexpr int kFirstId = 300;
constexpr float kMarkerLift = 0.004f;  // over the counter top, under the tool

// Hands out the ids of the table's objects.
struct Ids {
    int next = kFirstId;
    int Take() { return next++; }
};

struct TableTool {
    const char* prefab;  // below "Tools/"
    ActiveTool toolId;
};

// Cut and wash, the shower at the right end: its hose rises clear of the customer there.
// The comb is picked first: a first touch on the head does no harm.
constexpr TableTool kCutAndWashTools[] = {
    {"Comb", kComb},   {"Scissors", kCut},      {"Shampoo", kShampoo},
    {"Towel", kTowel}, {"BlowDryer", kBlowDry}, {"Shower", kShower},
};
constexpr TableTool kStylingTools[] = {
    {"CurlingIron", kCurl}, {"Straightener", kStraighten}, {"Frizzer", kFrizz}, {"Shaver", kShave},
    {"Razor", kRazor},      {"GrowBottle", kGrow},
};

float SlotX(int slot, int count, float spacing) {
    return (static_cast<float>(slot) - 0.5f * static_cast<float>(count - 1)) * spacing;
}

// A soft dark patch on the counter under a tool; it stays when the tool pops up.
SceneNode ToolShadow(const std::string& mesh) {
    SceneNode shadow("ToolShadow", {0.0f, 0.002f, 0.0f});
    shadow.Mesh(mesh, kTransparentMaterial);
    return shadow;
}

// A flat glow lying on the counter, facing up: `alpha` out to half its radii, fading to
// nothing at the rim.
MeshData FlatGlow(const glm::vec2& radii, const glm::vec3& colour, float alpha) {
    constexpr int kSegments = 48;
    constexpr float kPlateau = 0.5f;
    MeshData m;
    const int centre = m.AddVertex(glm::vec3(0.0f), ToColor32(colour, alpha));
    for (int i = 0; i < kSegments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSegments;
        const glm::vec2 rim = radii * glm::vec2(std::cos(a), std::sin(a));
        m.AddVertex({kPlateau * rim.x, 0.0f, -kPlateau * rim.y}, ToColor32(colour, alpha));
        m.AddVertex({rim.x, 0.0f, -rim.y}, ToColor32(colour, 0.0f));
    }
    for (int i = 0; i < kSegments; ++i) {
        const int inner = 1 + 2 * i, outer = inner + 1;
        const int nextInner = 1 + 2 * ((i + 1) % kSegments), nextOuter = nextInner + 1;
        m.AddTriangle(centre, inner, nextInner);
        m.AddTriangle(inner, outer, nextOuter);
        m.AddTriangle(inner, nextOuter, nextInner);
    }
    return m;
}

// A table tool: the prefab, its Tool on the root wired to the two objects the prefab holds.
SceneNode PlaceTool(const TableTool& tool, glm::vec3 at, Ids& ids, const std::string& shadow) {
    SceneNode node(tool.prefab, at);
    node.prefab = std::string("Tools/") + tool.prefab;
    node.scale = glm::vec3(kToolScale);
    const int holder = ids.Take(), model = ids.Take();
    node.Inside("modelHolder").id = holder;
    node.Inside("modelHolder/mainModel").id = model;
    node.Component("Tool", {{"toolId", static_cast<int>(tool.toolId)},
                            {"mainModel", Ref(model)},
                            {"modelHolder", Ref(holder)}});
    node.Add(ToolShadow(shadow));
    return node;
}

// The shower's head is an object of its own on its hose: its Tool and ShowerHandle go there,
// a water jet at each nozzle. The hose's fixed end is as high above the head as the head
// hangs below it at rest, so the head lies still on the counter until the child takes it.
SceneNode PlaceShower(glm::vec3 at, Ids& ids, const std::string& shadow) {
    constexpr const char* kHead = "ShowerHandle";
    constexpr const char* kShift = "ShowerHandle/HandleShift";
    constexpr const char* kHolder = "ShowerHandle/HandleShift/modelHolder";
    const std::string model = std::string(kHolder) + "/mainModel";
    // Unscaled: the ShowerHandle starts its hose at the prefab's anchor height in world units.
    SceneNode node("Shower", at);
    node.prefab = "Tools/Shower";
    const int holder = ids.Take(), main = ids.Take(), shift = ids.Take(), hose = ids.Take();
    node.Inside(kHolder).id = holder;
    node.Inside(model).id = main;
    node.Inside(kShift).id = shift;
    node.Inside("Hose").id = hose;
    nlohmann::json handle = {{"lineRendererHolder", Ref(hose)},
                             {"showerHandle", Ref(shift)},
                             {"springFixedPosition",
                              Vec(at + glm::vec3(0.0f, kShowerHeadLift + kShowerHangsFrom, 0.0f))}};
    for (int jet = 1; jet <= kShowerJets; ++jet) {
        const int id = ids.Take();
        node.Inside(model + "/WaterJet" + std::to_string(jet))
            .Component("ParticleSystem", {{"effect", "Particles/ShowerWater"}})
            .id = id;
        handle["particleSystem" + std::to_string(jet)] = Ref(id, "ParticleSystem");
    }
    node.Inside(kHead)
        .Component("Tool", {{"toolId", static_cast<int>(kShower)},
                            {"mainModel", Ref(main)},
                            {"modelHolder", Ref(holder)}})
        .Component("ShowerHandle", handle);
    node.Add(ToolShadow(shadow));
    return node;
}

SceneNode ToolsPage(const char* name, float x, ActiveTool defaultTool, const TableTool* tools,
                    int count, Ids& ids, const std::string& shadow) {
    SceneNode page(name, {x, 0.0f, 0.0f});
    page.Component("ToolGroupTools",
                   {{"cameraPosition", x}, {"defaultTool", static_cast<int>(defaultTool)}});
    for (int slot = 0; slot < count; ++slot) {
        const glm::vec3 at{SlotX(slot, count, kToolSpacing), kTableTop, kToolRowZ};
        page.Add(tools[slot].toolId == kShower ? PlaceShower(at, ids, shadow)
                                               : PlaceTool(tools[slot], at, ids, shadow));
    }
    return page;
}

// What a can puts on the strands: a deeper shade at the root, lighter toward the tip.
nlohmann::json CanColours(const PaintCanColour& can) {
    auto rgba = [](const glm::vec3& c) {
        const glm::vec3 v = glm::clamp(c, glm::vec3(0.0f), glm::vec3(1.0f));
        return nlohmann::json{Rounded(v.x), Rounded(v.y), Rounded(v.z), 1.0};
    };
    const bool rainbow = can.colour == glm::vec3(0.0f);
    if (rainbow)
        // Rotated one place at every pick of the can, so repeated picks paint new gradients.
        return {{"hairColor", rgba(Rgb(240, 60, 70))},
                {"centerColor1", rgba(Rgb(255, 200, 40))},
                {"centerColor2", rgba(Rgb(80, 200, 90))},
                {"tipColor", rgba(Rgb(60, 140, 250))},
                {"canColor", rgba(glm::vec3(1.0f))}};
    const glm::vec3 c = can.colour;
    return {{"hairColor", rgba(c * 0.82f)},
            {"centerColor1", rgba(c)},
            {"centerColor2", rgba(glm::mix(c, glm::vec3(1.0f), 0.15f))},
            {"tipColor", rgba(glm::mix(c, glm::vec3(1.0f), 0.3f))},
            {"canColor", rgba(c)}};
}

SceneNode PaintPage(Ids& ids, const std::string& shadow) {
    SceneNode page("PaintPage", {kPaintPageX, 0.0f, 0.0f});
    page.Component("ToolGroupPaintBuckets", {{"cameraPosition", kPaintPageX}});
    const auto& cans = PaintCanColours();
    const int count = static_cast<int>(cans.size()) + 1;  // and the spray at the left end
    // The spray only shows what the cans load: a touch on it drags the table.
    SceneNode spray = PlaceTool({"ColorSpray", kColor},
                                {SlotX(0, count, kCanSpacing), kTableTop, kToolRowZ}, ids, shadow);
    spray.tag = "ToolsTable";
    page.Add(std::move(spray));
    for (int i = 0; i < static_cast<int>(cans.size()); ++i) {
        const PaintCanColour& can = cans[i];
        const bool rainbow = can.colour == glm::vec3(0.0f);
        SceneNode node(std::string("PaintCan") + can.name,
                       {SlotX(i + 1, count, kCanSpacing), kTableTop, kToolRowZ});
        node.prefab = "Tools/" + node.name;
        node.scale = glm::vec3(kCanScale);
        const int top = ids.Take();
        node.Inside("tool_color_top").id = top;
        nlohmann::json fields = CanColours(can);
        fields["sprayCanTop"] = Ref(top);
        const char* type = rainbow && engine::ComponentRegistry::IsRegistered("RainbowPaintBucket")
                               ? "RainbowPaintBucket"
                               : "PaintBucket";
        node.Component(type, fields);
        node.Add(ToolShadow(shadow));
        page.Add(std::move(node));
    }
    return page;
}

SceneNode PlainPage(const char* name, float x) {
    SceneNode page(name, {x, 0.0f, 0.0f});
    page.Component("ToolGroup", {{"cameraPosition", x}});
    return page;
}

// The decorations page: the box of decorations on the left, its slots in a row; on the right
// a few more items stand on the counter over their shadows.
constexpr float kBoxCentreX = -0.52f;
constexpr float kBoxSlotSpacing = 0.27f;
constexpr float kBoxSlotLift = 0.15f;  // slot centres above the counter
constexpr float kBoxPanelGap = 0.06f;  // front and back panels from the slot row, in z
constexpr float kShelfFirstX = 0.4f;
constexpr float kShelfSpacing = 0.33f;

SceneNode AccessoryBox(AssetWriter& out, Ids& ids) {
    const auto& slots = AccessoryBoxSlots();
    const int count = static_cast<int>(slots.size());
    const float width = static_cast<float>(count) * kBoxSlotSpacing + 0.1f;
    SceneNode box("AccessoryBox", {kBoxCentreX, kTableTop, kToolRowZ});
    SceneNode back("AccessoryBoxBack", {0.0f, 0.0f, -kBoxPanelGap});
    back.Mesh(WriteMeshAsset(out, "Salon/AccessoryBoxBack", AccessoryBoxBack(width)),
              kOpaqueMaterial);
    SceneNode front("AccessoryBoxFront", {0.0f, 0.0f, kBoxPanelGap});
    front.Mesh(WriteMeshAsset(out, "Salon/AccessoryBoxFront", AccessoryBoxFront(width)),
               kOpaqueMaterial);
    box.Add(std::move(back));
    box.Add(std::move(front));
    nlohmann::json groups = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        SceneNode slot("AccessorySlot" + std::to_string(i + 1),
                       {SlotX(i, count, kBoxSlotSpacing), kBoxSlotLift, 0.0f});
        slot.id = ids.Take();
        groups.push_back({{"accessories", slots[i]}, {"spawnGameObject", Ref(*slot.id)}});
        box.Add(std::move(slot));
    }
    box.Component("Accessories", {{"accessoryGroups", groups}});
    return box;
}

SceneNode AccessoryShelf() {
    SceneNode shelf("AccessoryShelf", {0.0f, kTableTop, 0.0f});
    const auto& items = TableAccessories();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float scale = AccessoryOnTableScale(items[i]);
        const float lift = 0.5f * AccessorySize(items[i]).y * scale + 0.005f;
        SceneNode item(items[i],
                       {kShelfFirstX + kShelfSpacing * static_cast<float>(i), lift, kToolRowZ});
        item.prefab = "Accessories/" + items[i];
        item.scale = glm::vec3(scale);
        shelf.Add(std::move(item));
    }
    return shelf;
}

// The shadow the decorations page lays under each of its items: a soft patch a unit wide,
// which the page scales to the item's width and to a fifth of that in depth; deeper than
// wide, so it still shows as a patch once squashed.
void WriteAccessoryShadow(AssetWriter& out) {
    SceneNode shadow("AccessoryShadow");
    shadow.Mesh(WriteMeshAsset(out, "Accessories/Meshes/AccessoryShadow",
                               FlatGlow({0.5f, 1.25f}, Rgb(150, 100, 70), 0.5f)),
                kTransparentMaterial);
    out.Json("Accessories/AccessoryShadow.json", {{"root", shadow.ToJson()}}, 1);
}

SceneNode DecorationsPage(AssetWriter& out, Ids& ids) {
    SceneNode page("DecorationsPage", {kDecorationsPageX, 0.0f, 0.0f});
    page.Component("ToolGroupAccessories", {{"cameraPosition", kDecorationsPageX}});
    page.Add(AccessoryBox(out, ids));
    page.Add(AccessoryShelf());
    WriteAccessoryShadow(out);
    return page;
}

SceneNode PhotoBoothPage(AssetWriter& out, Ids& ids, const std::string& shadow) {
    SceneNode page = PlainPage("PhotoBoothPage", kPhotoPageX);
    for (SceneNode& node :
         BuildPhotoBooth(out, {kTableTop, kToolRowZ, kToolScale, shadow}, ids.next))
        page.Add(std::move(node));
    return page;
}

MeshData CounterMesh() {
    const glm::vec3 wood = Rgb(247, 208, 164);
    const float width = kSalonRight - kSalonLeft, depth = kTableFront - kTableBack;
    const float height = kTableTop + 1.0f;
    const glm::vec3 centre{(kSalonLeft + kSalonRight) * 0.5f, kTableTop - 0.5f * height,
                           (kTableBack + kTableFront) * 0.5f};
    // Lit as if from above, so the top the camera looks down on is bright; faint grain along x.
    return Painted(RoundedBox({width, height, depth}, 0.04f, 4, 0.1f).Transform(Placement(centre)),
                   [wood](const glm::vec3& p, const glm::vec3& n) {
                       const float grain =
                           0.97f + 0.03f * std::sin(p.z * 90.0f + std::sin(p.x * 3.0f));
                       return Lit(wood * grain, n + glm::vec3(0.0f, -0.6f, 0.9f));
                   });
}

SceneNode Counter(AssetWriter& out) {
    SceneNode counter("TableCounter");
    counter.Mesh(WriteMeshAsset(out, "Salon/TableCounter", CounterMesh()), kOpaqueMaterial);
    // It stands still: drawn from the camera's cached picture, not again whenever a tool or
    // its glow moves over it.
    counter.layer = kBackdropLayer;
    return counter;
}

SceneNode TableSurface() {
    SceneNode surface("TableSurface");
    surface.tag = "ToolsTable";
    const float bottom = -1.0f;
    surface.Box({(kSalonLeft + kSalonRight) * 0.5f, (bottom + kSurfaceTop) * 0.5f,
                 (kTableBack + kSurfaceFront) * 0.5f},
                {kSalonRight - kSalonLeft, kSurfaceTop - bottom, kSurfaceFront - kTableBack});
    return surface;
}

SceneNode Dot(const std::string& name, const std::string& mesh, glm::vec3 at) {
    SceneNode dot(name, at);
    dot.Mesh(mesh, kOpaqueMaterial);
    return dot;
}

}  // namespace

SceneNode BuildToolsTable(AssetWriter& out, SceneNode& cameraHolder, int cameraHolderId) {
    Ids ids;
    const std::string shadow =
        WriteMeshAsset(out, "Salon/ToolShadow", FlatGlow({0.3f, 0.12f}, Rgb(150, 100, 70), 0.3f));
    const std::string marker = WriteMeshAsset(out, "Salon/SelectedToolMarker",
                                              FlatGlow({0.3f, 0.17f}, Rgb(255, 236, 120), 0.95f));
    const std::string dot = WriteMeshAsset(out, "Salon/PaginationDot", [] {
        MeshData m = FlatEllipse(glm::vec3(0.0f), glm::vec2(kDotRadius + 0.003f),
                                 Unshaded(Rgb(190, 150, 120)));
        m.Append(FlatEllipse({0.0f, 0.0f, 0.0005f}, glm::vec2(kDotRadius),
                             Unshaded(Rgb(255, 250, 240))));
        return m;
    }());
    const std::string highlight = WriteMeshAsset(out, "Salon/PaginationHighlight", [] {
        MeshData m = FlatEllipse(glm::vec3(0.0f), glm::vec2(kDotRadius + 0.007f),
                                 Unshaded(Rgb(255, 255, 255)));
        m.Append(FlatEllipse({0.0f, 0.0f, 0.0005f}, glm::vec2(kDotRadius + 0.003f),
                             Solid(Rgb(255, 110, 150))));
        return m;
    }());

    // Dot i stands for page i: page 0 lies furthest right, so its dot does too.
    nlohmann::json dots = nlohmann::json::array();
    for (int i = 0; i < kPageCount; ++i) {
        const int id = ids.Take();
        SceneNode d =
            Dot("PaginationDot" + std::to_string(i), dot,
                kDotsCentre +
                    glm::vec3(SlotX(kPageCount - 1 - i, kPageCount, kDotSpacing), 0.0f, 0.0f));
        d.id = id;
        cameraHolder.Add(std::move(d));
        dots.push_back(Ref(id));
    }
    const int highlightId = ids.Take();
    SceneNode h = Dot("PaginationHighlight", highlight, kDotsCentre + glm::vec3(0, 0, 0.002f));
    h.id = highlightId;
    cameraHolder.Add(std::move(h));

    SceneNode table("ToolsTable");
    const int markerId = ids.Take();
    SceneNode selected("SelectedToolMarker", {0.0f, kTableTop + kMarkerLift, kToolRowZ});
    selected.id = markerId;
    selected.Mesh(marker, kTransparentMaterial);

    table.Component("ToolsTable", {{"cameraHolder", Ref(cameraHolderId)},
                                   {"paginationMarkers", dots},
                                   {"paginationMarker", Ref(highlightId)},
                                   {"selectedToolMarker", Ref(markerId)},
                                   {"cameraPage", kPhotoPage}});
    table.Add(Counter(out));
    table.Add(TableSurface());
    table.Add(std::move(selected));
    table.Add(DecorationsPage(out, ids));
    table.Add(PaintPage(ids, shadow));
    table.Add(PhotoBoothPage(out, ids, shadow));
    table.Add(ToolsPage("CutAndWashPage", kCutAndWashPageX, kComb, kCutAndWashTools,
                        static_cast<int>(std::size(kCutAndWashTools)), ids, shadow));
    table.Add(ToolsPage("StylingPage", kStylingPageX, kCurl, kStylingTools,
                        static_cast<int>(std::size(kStylingTools)), ids, shadow));
    return table;
}

SceneNode BuildToolInHandPicture() {
    SceneNode picture("ToolInHandPicture");
    picture.Component("ToolInHandPicture");
    return picture;
}

}  // namespace assetgen
