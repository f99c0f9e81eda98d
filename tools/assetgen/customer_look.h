#pragma once
// Everything that makes one customer look like themselves: proportions, palette, which
// kinds of hair they have and the haircut they arrive with.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/color.h"

namespace assetgen {

/// Head proportions in world units; the head is a flattened ellipsoid so that hair lying in
/// front of it stays close to the plane z = 0 the tools work in.
struct HeadShape {
    glm::vec3 centre{0.0f, 2.0f, -0.24f};
    glm::vec3 radii{0.42f, 0.48f, 0.22f};
};

/// The five authoring colours of a hair object and its random darkening.
struct HairColours {
    engine::Color32 root, base, center1, center2, tip;
    int variance = 20;
};

/// How one region of hair is combed in a preset: strands leave the scalp along their root
/// direction and turn towards `flow` (a world direction in x-y), the sooner the larger `bend`.
/// With `mirrored`, strands left of `part` flow mirrored (a parting). `sideFall` (0..1) lets
/// strands rooted towards the sides of the head fall straight down instead, so sweeping hair
/// hugs the head rather than sticking out.
struct RegionStyle {
    float length = 0.3f;
    glm::vec2 flow{0.0f, -1.0f};
    float bend = 0.8f;
    bool mirrored = false;
    float part = 0.0f;
    float curl = 0.0f;
    float frizz = 0.0f;
    float sideFall = 0.0f;
    /// Strands keep growing straight out of the head whatever `flow` says: a mane, an afro.
    bool radial = false;
};

struct HaircutStyle {
    std::string name;  // preset resource name under "HairCuts/"
    RegionStyle back, crown, side, fringe, beard, mustache;
};

/// A friendly animal's face instead of a person's: round ears on top of the head, a pale
/// muzzle painted round the nose and mouth with whisker dots, and a big dark nose.
struct AnimalFace {
    bool enabled = false;
    glm::vec3 muzzle, nose, innerEar;
};

/// Skin, face and clothes colours.
struct Palette {
    glm::vec3 skin, cheeks, lips, iris, brows, shirt, collar, trousers, shoes;
};

struct CustomerLook : Palette {
    std::string name;  // prefab "Characters/<name>"
    HeadShape head;
    float voicePitch = 300.0f;  // Hz
    HairColours hair;
    float backHairReach = 106.0f;  // degrees round from the top of the head
    /// Degrees round from the top of the head left bare (0: a full head of hair). A bald
    /// crown keeps a few wisps and no fringe; the hair grows round the sides and back instead.
    float baldCrown = 0.0f;
    AnimalFace animal;
    bool hasBeard = false;  // beard and mustache come together
    HairColours beard;
    HaircutStyle haircut;
};

}  // namespace assetgen
