/*
 * Builds the fixed list of customer looks, one function to a customer. Each function starts from
 * Dressed for the palette, name and voice, overrides the defaults that don't suit, then combs the
 * haircut region by region through Region or StandingOut. Customers gathers the results by value;
 * the functions share no state, so one customer can be retuned without touching another. Region
 * makes a whole new style, so a field it has no parameter for must be set after its result is
 * assigned.
 */
#include "customers.h"

#include "shading.h"

namespace assetgen {
namespace {

RegionStyle Region(float length, glm::vec2 flow, float bend, float curl = 0.0f,
                   bool mirrored = false, float part = 0.0f, float sideFall = 0.0f) {
    RegionStyle r;
    r.length = length;
    r.flow = flow;
    r.bend = bend;
    r.curl = curl;
    r.mirrored = mirrored;
    r.part = part;
    r.sideFall = sideFall;
    return r;
}

CustomerLook Dressed(const char* name, float voicePitch, const Palette& palette) {
    CustomerLook look;
    // Assigns only the Palette base, leaving head, hair and haircut at their defaults. Callers
    // fill the palette by position with nine colours of one type: skin, cheeks, lips, iris, brows,
    // shirt, collar, trousers, shoes. Two swapped entries would still compile.
    static_cast<Palette&>(look) = palette;
    look.name = name;
    look.voicePitch = voicePitch;
    return look;
}

// Every region of the head grows straight out, with one curl and frizz: an afro, a mane.
void StandingOut(HaircutStyle& cut, float back, float crown, float side, float fringe, float curl,
                 float frizz) {
    cut.back = Region(back, {0.0f, 1.0f}, 0.0f, curl);
    cut.crown = Region(crown, {0.0f, 1.0f}, 0.0f, curl);
    cut.side = Region(side, {0.0f, 1.0f}, 0.0f, curl);
    cut.fringe = Region(fringe, {0.0f, 1.0f}, 0.0f, curl);
    // Runs after the four assignments because each replaces its whole region, which would reset
    // radial and frizz. Beard and mustache are left alone.
    for (RegionStyle* r : {&cut.back, &cut.crown, &cut.side, &cut.fringe}) {
        r->radial = true;
        r->frizz = frizz;
    }
}

CustomerLook Anton() {
    CustomerLook look = Dressed("Anton", 330.0f,
                                {Rgb(255, 214, 180), Rgb(255, 146, 146), Rgb(214, 108, 110),
                                 Rgb(82, 150, 214), Rgb(98, 56, 30), Rgb(86, 172, 236),
                                 Rgb(255, 255, 255), Rgb(70, 96, 160), Rgb(230, 80, 70)});
    // Five colours in the order root, base, center1, center2, tip, here going from dark to light,
    // then the variance.
    look.hair = {{78, 46, 26, 255},   {122, 74, 42, 255},  {140, 88, 50, 255},
                 {162, 106, 62, 255}, {190, 132, 80, 255}, 22};
    HaircutStyle& cut = look.haircut;
    cut.name = "anton1";
    // A side parting on his right, the fringe swept across, short sides over the ears.
    cut.back = Region(0.34f, {0.0f, -1.0f}, 1.5f);
    // Strands left of x = -0.22 take the flow mirrored, {-0.6, -0.8}, while the rest go {0.6,
    // -0.8}. The fringe uses the same part, so its parting lines up with this one.
    cut.crown = Region(0.34f, {0.6f, -0.8f}, 0.9f, 0.04f, true, -0.22f, 0.8f);
    // One style serves both ears: mirrored about 0, the slight 0.1 sideways flow points outwards
    // on either side.
    cut.side = Region(0.2f, {0.1f, -1.0f}, 1.2f, 0.0f, true);
    cut.fringe = Region(0.36f, {0.85f, -0.53f}, 0.9f, 0.04f, true, -0.22f);
    return look;
}

CustomerLook Bruno() {
    CustomerLook look = Dressed("Bruno", 180.0f,
                                {Rgb(242, 192, 152), Rgb(246, 134, 120), Rgb(200, 100, 96),
                                 Rgb(112, 78, 48), Rgb(62, 40, 30), Rgb(118, 200, 120),
                                 Rgb(255, 228, 120), Rgb(150, 110, 80), Rgb(90, 70, 60)});
    // Only width and height vary between customers. The depth stays 0.22 because, with the centre
    // at z = -0.24, the front of the head ends at -0.02, just behind the z = 0 plane the tools
    // work in.
    look.head.radii = {0.44f, 0.47f, 0.22f};
    look.hair = {{50, 32, 24, 255},  {72, 46, 32, 255},  {88, 56, 38, 255},
                 {100, 64, 44, 255}, {120, 80, 54, 255}, 18};
    // The flag brings beard and mustache together, so the beard colours and both regions below
    // need values too.
    look.hasBeard = true;
    look.beard = {{110, 60, 30, 255},  {150, 86, 44, 255},  {164, 98, 52, 255},
                  {178, 108, 60, 255}, {198, 128, 76, 255}, 18};
    HaircutStyle& cut = look.haircut;
    cut.name = "bruno1";
    cut.back = Region(0.5f, {0.0f, -1.0f}, 0.8f, 0.5f);
    cut.crown = Region(0.36f, {0.7f, -0.7f}, 0.55f, 0.55f, true);
    cut.side = Region(0.3f, {0.2f, -1.0f}, 0.7f, 0.5f, true);
    cut.fringe = Region(0.3f, {0.4f, -0.9f}, 0.6f, 0.55f, true);
    cut.beard = Region(0.26f, {0.15f, -1.0f}, 0.5f, 0.3f, true);
    // Mirrored about the middle, so the two halves sweep outwards, drooping slightly.
    cut.mustache = Region(0.2f, {1.0f, -0.35f}, 0.8f, 0.0f, true);
    return look;
}

CustomerLook Mia() {
    CustomerLook look = Dressed("Mia", 380.0f,
                                {Rgb(250, 206, 170), Rgb(255, 140, 160), Rgb(230, 96, 120),
                                 Rgb(96, 176, 120), Rgb(192, 128, 50), Rgb(250, 150, 200),
                                 Rgb(255, 250, 210), Rgb(120, 110, 200), Rgb(255, 120, 170)});
    look.head.radii = {0.41f, 0.47f, 0.22f};
    look.hair = {{170, 112, 40, 255},  {226, 164, 64, 255},  {238, 184, 84, 255},
                 {246, 202, 104, 255}, {252, 222, 136, 255}, 20};
    HaircutStyle& cut = look.haircut;
    cut.name = "mia1";
    // Long golden hair down to the shoulders with straight bangs.
    look.backHairReach = 128.0f;
    cut.back = Region(0.95f, {0.0f, -1.0f}, 1.4f, 0.1f);
    // The strong sideways flow makes the middle parting; a sideFall of 0.9 lets strands rooted
    // near the sides drop almost straight instead of sticking out.
    cut.crown = Region(0.75f, {0.75f, -0.66f}, 1.0f, 0.1f, true, 0.0f, 0.9f);
    cut.side = Region(0.8f, {0.05f, -1.0f}, 1.6f, 0.1f, true);
    cut.fringe = Region(0.22f, {0.0f, -1.0f}, 1.0f);
    return look;
}

// A little girl with a round afro of tight coils.
CustomerLook Zuri() {
    CustomerLook look = Dressed(
        "Zuri", 440.0f,
        {Rgb(132, 84, 56), Rgb(206, 100, 96), Rgb(120, 48, 56), Rgb(92, 58, 34), Rgb(36, 24, 20),
         Rgb(255, 204, 64), Rgb(255, 255, 255), Rgb(40, 176, 170), Rgb(176, 96, 220)});
    look.head.radii = {0.41f, 0.46f, 0.22f};
    look.hair = {{26, 18, 16, 255}, {40, 28, 24, 255}, {52, 36, 30, 255},
                 {62, 44, 36, 255}, {78, 56, 44, 255}, 16};
    look.backHairReach = 150.0f;
    HaircutStyle& cut = look.haircut;
    cut.name = "zuri1";
    // Lengths go back, crown, side, fringe, then curl 0.66 and frizz 0.1. Near-equal lengths keep
    // the afro round.
    StandingOut(cut, 0.38f, 0.4f, 0.3f, 0.3f, 0.66f, 0.1f);
    return look;
}

// A grown-up with long copper waves parted in the middle.
CustomerLook Rosa() {
    CustomerLook look = Dressed("Rosa", 260.0f,
                                {Rgb(226, 172, 132), Rgb(240, 118, 110), Rgb(200, 70, 92),
                                 Rgb(96, 140, 72), Rgb(110, 46, 24), Rgb(64, 190, 160),
                                 Rgb(255, 240, 200), Rgb(90, 76, 150), Rgb(232, 90, 96)});
    look.head.radii = {0.41f, 0.48f, 0.22f};
    look.hair = {{112, 40, 20, 255}, {152, 60, 28, 255},  {174, 74, 34, 255},
                 {192, 88, 40, 255}, {212, 112, 56, 255}, 18};
    look.backHairReach = 128.0f;
    HaircutStyle& cut = look.haircut;
    cut.name = "rosa1";
    cut.back = Region(1.0f, {0.0f, -1.0f}, 1.4f, 0.32f);
    cut.crown = Region(0.8f, {0.75f, -0.66f}, 1.0f, 0.3f, true, 0.0f, 0.9f);
    cut.side = Region(0.85f, {0.05f, -1.0f}, 1.6f, 0.32f, true);
    // Parted at 0 like the crown, so the middle parting runs on through the fringe.
    cut.fringe = Region(0.5f, {0.8f, -0.6f}, 0.9f, 0.26f, true, 0.0f, 0.6f);
    return look;
}

// A teenager with straight black hair and a long fringe swept to one side.
CustomerLook Kenji() {
    CustomerLook look = Dressed("Kenji", 215.0f,
                                {Rgb(248, 214, 172), Rgb(252, 150, 140), Rgb(204, 100, 100),
                                 Rgb(74, 48, 34), Rgb(32, 26, 28), Rgb(232, 72, 72),
                                 Rgb(255, 255, 255), Rgb(60, 90, 152), Rgb(240, 240, 240)});
    look.head.radii = {0.42f, 0.49f, 0.22f};
    look.hair = {{20, 20, 28, 255}, {34, 34, 46, 255}, {44, 44, 60, 255},
                 {54, 54, 72, 255}, {72, 72, 94, 255}, 14};
    HaircutStyle& cut = look.haircut;
    cut.name = "kenji1";
    cut.back = Region(0.45f, {0.0f, -1.0f}, 1.4f);
    cut.crown = Region(0.42f, {0.6f, -0.8f}, 1.0f, 0.0f, true, 0.1f, 0.85f);
    cut.side = Region(0.3f, {0.05f, -1.0f}, 1.4f, 0.0f, true);
    // Not mirrored, unlike the crown: the whole fringe flows towards -x, his own right.
    cut.fringe = Region(0.4f, {-0.55f, -0.83f}, 0.9f);
    return look;
}

// A grandpa with a shiny bald crown, fluffy white tufts over the ears and a white moustache.
CustomerLook Otto() {
    CustomerLook look = Dressed("Otto", 150.0f,
                                {Rgb(250, 202, 180), Rgb(255, 128, 128), Rgb(200, 96, 100),
                                 Rgb(90, 140, 204), Rgb(236, 236, 240), Rgb(214, 160, 72),
                                 Rgb(255, 250, 240), Rgb(118, 120, 134), Rgb(124, 82, 60)});
    look.head.radii = {0.43f, 0.47f, 0.22f};
    look.hair = {{168, 168, 176, 255}, {212, 212, 220, 255}, {228, 228, 234, 255},
                 {238, 238, 244, 255}, {250, 250, 252, 255}, 14};
    // Leaves the first 52 degrees from the top bare except for wisps, which the crown region
    // styles. A bald crown has no fringe, so none is set.
    look.baldCrown = 52.0f;
    look.backHairReach = 120.0f;
    look.hasBeard = true;
    // Copies the colours and variance as they are now, so the hair must be filled in first.
    look.beard = look.hair;
    HaircutStyle& cut = look.haircut;
    cut.name = "otto1";
    cut.back = Region(0.24f, {0.0f, -1.0f}, 1.0f, 0.3f);
    cut.crown = Region(0.26f, {0.8f, -0.6f}, 0.7f, 0.5f, true);
    cut.side = Region(0.24f, {0.0f, 1.0f}, 0.0f, 0.55f);
    // Set after Region, which would otherwise overwrite it. Being radial, the tufts grow straight
    // out whatever the flow says.
    cut.side.radial = true;
    cut.side.frizz = 0.2f;
    cut.beard = Region(0.12f, {0.15f, -1.0f}, 0.5f, 0.2f, true);
    cut.mustache = Region(0.24f, {1.0f, -0.45f}, 0.8f, 0.15f, true);
    return look;
}

// A friendly lion with a big wavy mane all round the face.
CustomerLook Leo() {
    CustomerLook look = Dressed(
        "Leo", 125.0f,
        {Rgb(246, 186, 84), Rgb(252, 140, 90), Rgb(150, 70, 40), Rgb(92, 160, 76), Rgb(176, 92, 30),
         Rgb(150, 112, 224), Rgb(255, 222, 100), Rgb(66, 66, 118), Rgb(240, 100, 62)});
    look.head.radii = {0.43f, 0.46f, 0.22f};
    // By position: enabled, muzzle, nose, inner ear.
    look.animal = {true, Rgb(255, 244, 220), Rgb(112, 58, 52), Rgb(250, 164, 134)};
    look.hair = {{150, 70, 20, 255},  {196, 96, 30, 255},  {214, 116, 40, 255},
                 {226, 132, 50, 255}, {240, 160, 70, 255}, 18};
    // 180 degrees from the top is the underside of the head, so the mane closes below the face.
    look.backHairReach = 180.0f;
    HaircutStyle& cut = look.haircut;
    cut.name = "leo1";
    // The back is three times as long as the crown, 0.6 against 0.2, so the mane's bulk stands
    // behind the face while the short fringe keeps it clear.
    StandingOut(cut, 0.6f, 0.2f, 0.3f, 0.18f, 0.3f, 0.25f);
    return look;
}

}  // namespace

std::vector<CustomerLook> Customers() {
    // A new customer needs a call here to be made. Look and haircut names become resource names,
    // so they must stay distinct.
    return {Anton(), Bruno(), Mia(), Zuri(), Rosa(), Kenji(), Otto(), Leo()};
}

}  // namespace assetgen
