/*
 * Builds a customer's object tree, writes it as one JSON file and returns the strands placed on
 * the head. Hair layouts give spots relative to the head; Place turns them into strands in the
 * root's space with colours and growth limits, and AddGroup hangs an object for each under the
 * head. The returned list keeps the root's space and runs head hair, beard, mustache, so a group
 * can be cut from it by its starting index.
 */
#include "customer_builder.h"

#include "customer_body.h"
#include "customer_clips.h"
#include "customer_head.h"
#include "materials.h"
#include "scene_node.h"

namespace assetgen {
namespace {

// The character's colliders are targets of single-collider tests only, so they sit on the
// layer touch rays skip and never hide the tool area behind them.
constexpr int kIgnoreRaycastLayer = 2;

// What a strand's region decides about it: the tag on its object, how long it may get and which
// facial hair flags it carries.
struct HairKind {
    const char* tag;
    float maxLength;
    bool beard, mustache;
};

HairKind KindOf(HairRegion region) {
    switch (region) {
        case HairRegion::kBeard:
            return {"Beard1", 1.0f, true, false};
        case HairRegion::kMustache:
            // A mustache counts as beard too, so code that tests only the beard flag also catches
            // it.
            return {"Mustache", 0.5f, true, true};
        default:
            return {"Hair1", 1.3f, false, false};
    }
}

nlohmann::json Colour(engine::Color32 c) {
    return {c.r, c.g, c.b, c.a};
}

engine::Color32 Shaded(engine::Color32 c, float f) {
    // The factor has to stay within 0..1 so the product fits a byte. Fractions are cut off: 101 at
    // 0.8 gives 80. Alpha passes through unchanged.
    auto ch = [f](std::uint8_t v) { return static_cast<std::uint8_t>(static_cast<float>(v) * f); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Hair behind the head is in shadow.
HairColours ColoursFor(const HairColours& colours, HairRegion region) {
    if (region != HairRegion::kBack) return colours;
    const float f = 0.8f;
    return {Shaded(colours.root, f),    Shaded(colours.base, f), Shaded(colours.center1, f),
            Shaded(colours.center2, f), Shaded(colours.tip, f),  colours.variance};
}

SceneNode HairObject(const PlacedStrand& strand, const glm::vec3& headCentre) {
    // Place added the head centre to the position; it is taken off again here because the object
    // hangs under the head.
    SceneNode node(strand.name, strand.position - headCentre);
    node.tag = KindOf(strand.region).tag;
    node.euler = {0.0f, 0.0f, strand.angle};
    // The ribbon's width travels in the x scale; the salon resets the scale on install.
    node.scale = {strand.halfWidth / 1.3f, 1.0f, 1.0f};
    const HairColours& c = strand.colours;
    node.Component("HairInfo", {{"rootColor", Colour(c.root)},
                                {"centerColor1", Colour(c.center1)},
                                {"centerColor2", Colour(c.center2)},
                                {"baseColor", Colour(c.base)},
                                {"tipColor", Colour(c.tip)},
                                {"hairVariance", c.variance},
                                {"isBackHair", strand.isBackHair}});
    node.Mesh("", kHairMaterial);
    return node;
}

// Looks at direct children only and returns the first match, or null. The pointer leads into the
// parent's own list, so use it before adding more children there.
SceneNode* FindChild(SceneNode& parent, const std::string& name) {
    for (SceneNode& child : parent.children)
        if (child.name == name) return &child;
    return nullptr;
}

SceneNode Collider(const std::string& name, const glm::vec3& at, const glm::vec3& size, int layer) {
    SceneNode node(name, at);
    node.layer = layer;
    node.Box(glm::vec3(0.0f), size);
    return node;
}

// Colours are a parameter because head hair uses the look's hair colours while beard and mustache
// share its beard colours.
std::vector<PlacedStrand> Place(const std::vector<StrandSpot>& spots, const CustomerLook& look,
                                const HairColours& colours) {
    std::vector<PlacedStrand> placed;
    for (const StrandSpot& s : spots) {
        const HairKind kind = KindOf(s.region);
        placed.push_back({s.name, s.region, look.head.centre + s.position, s.angle, s.halfWidth,
                          kind.maxLength, ColoursFor(colours, s.region), kind.beard, kind.mustache,
                          s.region == HairRegion::kBack});
    }
    return placed;
}

// Takes the strands from index `from` to the end of the list, so call it right after appending a
// group and before the next one is appended.
void AddGroup(SceneNode& head, const char* name, const std::vector<PlacedStrand>& strands,
              std::size_t from, const glm::vec3& headCentre) {
    SceneNode group(name);
    for (std::size_t i = from; i < strands.size(); ++i)
        group.Add(HairObject(strands[i], headCentre));
    head.Add(std::move(group));
}

}  // namespace

std::vector<PlacedStrand> WriteCustomer(const CustomerLook& look, AssetWriter& out) {
    const HeadShape& h = look.head;
    SceneNode root(look.name);
    AddCustomerClips(root, look, out);
    AddBody(root, look, out);
    root.Add(Collider("NeckCollider", {0.0f, h.centre.y - h.radii.y - 0.1f, 0.0f},
                      {0.5f, 0.3f, 0.3f}, kIgnoreRaycastLayer));

    SceneNode head = BuildHead(look, out);
    // Reaches through the plane z = 0 so the shower's downward ray from a finger point finds it.
    head.Add(Collider("HeadCollider", {0.0f, 0.0f, 0.0f},
                      {2.2f * h.radii.x, 2.2f * h.radii.y, 1.2f}, 0));
    // The negative centre depth cancels the head's own offset, which brings this box back to the
    // root's plane z = 0.
    head.Add(Collider("HatsCollider", {0.0f, 0.85f * h.radii.y, -h.centre.z},
                      {2.0f * h.radii.x, 0.45f, 0.3f}, kIgnoreRaycastLayer));
    // A head without a direct child named "face" simply gets no face collider.
    if (SceneNode* face = FindChild(head, "face"))
        face->Add(Collider("FaceCollider", {0.0f, -0.02f, -h.radii.z - h.centre.z},
                           {1.5f * h.radii.x, 1.1f * h.radii.y, 0.3f}, kIgnoreRaycastLayer));

    std::vector<PlacedStrand> strands =
        Place(LayoutHeadHair(h, look.backHairReach, look.baldCrown), look, look.hair);
    AddGroup(head, "HairStrands", strands, 0, h.centre);
    if (look.hasBeard) {
        // Remembers where the beard begins: with 200 head strands already listed, the beard group
        // starts at index 200. The same is done again below for the mustache.
        std::size_t from = strands.size();
        for (PlacedStrand& s : Place(LayoutBeard(h), look, look.beard))
            strands.push_back(std::move(s));
        AddGroup(head, "BeardStrands", strands, from, h.centre);
        from = strands.size();
        for (PlacedStrand& s : Place(LayoutMustache(h), look, look.beard))
            strands.push_back(std::move(s));
        AddGroup(head, "MustacheStrands", strands, from, h.centre);
    }
    // The head is moved away here, so every group and collider has to be on it by now, and the
    // root must be complete before it is written.
    root.Add(std::move(head));
    out.Json("Characters/" + look.name + ".json", {{"root", root.ToJson()}}, 1);
    return strands;
}

}  // namespace assetgen
