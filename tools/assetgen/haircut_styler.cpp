/*
 * Turns placed strands into the bytes of one haircut preset by running each through the game's own
 * Hair component in a local engine. For each strand, StyleHaircut picks the style of its region,
 * installs the hair, has CombedPolygon lay out a shape in world directions, converts that shape to
 * the strand's rotated frame, settles it and appends a record to a shared writer. A strand's index
 * in the list feeds the hashes that vary length and angle, so reordering the input changes the
 * haircut.
 */
#include "haircut_styler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/hair/binary_stream.h"
#include "game/hair/hair.h"
#include "game/hair/hair_save_data.h"
#include "noise.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
// Each haircut's engine starts from this same seed, so a preset does not depend on which haircuts
// were built before it.
constexpr std::uint64_t kStyleSeed = 20261222;

// The result refers into `style` and is valid only while that object lives.
const RegionStyle& StyleFor(const HaircutStyle& style, HairRegion region) {
    switch (region) {
        case HairRegion::kBack:
            return style.back;
        case HairRegion::kCrown:
            return style.crown;
        case HairRegion::kSide:
            return style.side;
        case HairRegion::kFringe:
            return style.fringe;
        case HairRegion::kBeard:
            return style.beard;
        case HairRegion::kMustache:
            return style.mustache;
    }
    // Reached only by a value outside the cases above, which then gets the crown's style.
    return style.crown;
}

// Brings an angle into (-180, 180] by whole turns, so the difference of two directions becomes the
// shorter way round: 270 gives -90, and -180 gives 180.
float WrapDegrees(float d) {
    while (d > 180.0f) d -= 360.0f;
    while (d <= -180.0f) d += 360.0f;
    return d;
}

// Direction angles in degrees, counter-clockwise from +x.
float AngleOf(const glm::vec2& v) {
    return std::atan2(v.y, v.x) * 180.0f / kPi;
}
glm::vec2 FromAngle(float degrees) {
    const float r = degrees * kPi / 180.0f;
    return {std::cos(r), std::sin(r)};
}

// Neighbouring strands differ a little in length, as real hair does.
float StrandLength(const RegionStyle& style, int index) {
    // A hash of 0.5 keeps the style's length and a hash of 0 gives 93 percent of it. CombedPolygon
    // and StyleHaircut both call this with the same index, so the polygon and hair->length agree.
    return style.length * (0.93f + 0.14f * Hash01(index, 3));
}

// World polygon of a strand: three segments of a quarter length each, turning from the
// root direction to the flow. A strand pointing against its flow turns over the outside of
// the head (away from the parting), never across the face.
std::array<glm::vec2, 4> CombedPolygon(const PlacedStrand& strand, const HeadShape& head,
                                       const RegionStyle& style, int index) {
    const glm::vec2 root(strand.position);
    const bool leftOfPart = root.x < style.part;
    // A radial strand takes its own growth direction as flow, which leaves only the side fall and
    // the jitter to turn it.
    glm::vec2 flow = style.radial ? GrowthDirection(strand.angle) : style.flow;
    // The style gives the flow for the right of the parting; left of it the horizontal part is
    // flipped.
    if (style.mirrored && leftOfPart && !style.radial) flow.x = -flow.x;
    const float side = std::abs(root.x - head.centre.x) / head.radii.x;
    // Hair near the sides is pulled downwards. The pull starts at 0.45 of the head's half width
    // and is full at 0.95, so a root at 0.7 gets half of sideFall.
    const float fall = style.sideFall * std::clamp((side - 0.45f) / 0.5f, 0.0f, 1.0f);
    flow = glm::normalize(glm::mix(glm::normalize(flow), glm::vec2(0.0f, -1.0f), fall));
    const float jitter = (Hash01(index, 7) - 0.5f) * 10.0f;
    const float from = AngleOf(GrowthDirection(strand.angle));
    float turn = WrapDegrees(AngleOf(flow) + jitter - from);
    // Near a half turn the jitter alone could decide the sign. For hair growing up and flowing
    // down, a positive turn passes through the left and a negative one through the right, so the
    // side of the parting decides instead.
    if (std::abs(turn) > 150.0f) turn = leftOfPart ? std::abs(turn) : -std::abs(turn);

    const float length = StrandLength(style, index);
    std::array<glm::vec2, 4> p{};
    const float weights[3] = {0.35f, 0.72f, 1.0f};
    // Each segment takes a share of the turn, capped at 1 so it cannot overshoot. A bend of 0.6
    // gives shares of 0.35, 0.72 and 1, while a bend of 0 gives 0.14, 0.29 and 0.4 and stops short
    // of the flow. p[0] stays at zero, so the points are relative to the root.
    for (int i = 0; i < 3; ++i)
        p[i + 1] =
            p[i] + 0.25f * length *
                       FromAngle(from + turn * std::min(1.0f, weights[i] * (0.4f + style.bend)));
    return p;
}

}  // namespace

std::vector<unsigned char> StyleHaircut(const std::vector<PlacedStrand>& strands,
                                        const HeadShape& head, const HaircutStyle& style) {
    engine::EngineConfig config;
    config.seed = kStyleSeed;
    engine::Engine engine(config);
    salon::BinaryWriter writer;
    for (std::size_t i = 0; i < strands.size(); ++i) {
        const PlacedStrand& s = strands[i];
        const RegionStyle& region = StyleFor(style, s.region);
        engine::GameObject* object = engine::GameObject::Create(s.name);
        object->transform()->SetPosition(s.position);
        object->transform()->SetLocalEulerAngles({0.0f, 0.0f, s.angle});
        salon::Hair* hair = object->AddComponent<salon::Hair>();
        const HairColours& c = s.colours;
        hair->InstallInTarget(object, s.maxLength, s.halfWidth, c.base, c.tip, c.center1, c.center2,
                              c.root, c.variance, s.isBeard, s.isMustache);
        hair->isBackHair = s.isBackHair;
        hair->InitialCalculations();

        const int index = static_cast<int>(i);
        const std::array<glm::vec2, 4> world = CombedPolygon(s, head, region, index);
        hair->length = StrandLength(region, index);
        for (int k = 0; k < 4; ++k) {
            // The points are offsets from the root, so they are converted as directions, not
            // positions. This undoes the rotation by s.angle set above, which therefore has to
            // come first.
            const glm::vec3 local =
                object->transform()->InverseTransformDirection(glm::vec3(world[k], 0.0f));
            hair->p[k] = {local.x, local.y};
        }
        hair->ensureMinimumLength();
        hair->limitLength();
        // The same count as the loop below; change both together.
        hair->goDownFramesLeft = 10;
        for (int frame = 0; frame < 10; ++frame) hair->UpdateHair();
        // Strands standing up (an afro, a mane) sag in the settling; the salon evens their
        // segments again when it loads the preset, so store them evened.
        hair->ensureMinimumLength();
        hair->limitLength();
        // Set after the settling, so the ten frames run before the region's curl and frizz are
        // applied.
        hair->curlFactor = region.curl;
        hair->frizzFactor = region.frizz;
        // Records follow each other in strand order, with no count written ahead of them.
        salon::HairSaveData::FromHair(*hair, s.name).WriteToBinary(writer);
    }
    return writer.bytes();
}

void WriteHaircut(const std::vector<PlacedStrand>& strands, const CustomerLook& look,
                  AssetWriter& out) {
    out.Bytes("HairCuts/" + look.haircut.name + ".bytes",
              StyleHaircut(strands, look.head, look.haircut));
}

}  // namespace assetgen
