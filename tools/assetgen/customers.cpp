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

CustomerLook Anton() {
    CustomerLook look;
    look.name = "Anton";
    look.skin = Rgb(255, 214, 180);
    look.cheeks = Rgb(255, 146, 146);
    look.lips = Rgb(214, 108, 110);
    look.iris = Rgb(82, 150, 214);
    look.brows = Rgb(98, 56, 30);
    look.shirt = Rgb(86, 172, 236);
    look.collar = Rgb(255, 255, 255);
    look.trousers = Rgb(70, 96, 160);
    look.shoes = Rgb(230, 80, 70);
    look.voicePitch = 330.0f;
    look.hair = {{78, 46, 26, 255},   {122, 74, 42, 255},  {140, 88, 50, 255},
                 {162, 106, 62, 255}, {190, 132, 80, 255}, 22};
    HaircutStyle& cut = look.haircut;
    cut.name = "anton1";
    // A side parting on his right, the fringe swept across, short sides over the ears.
    cut.back = Region(0.34f, {0.0f, -1.0f}, 1.5f);
    cut.crown = Region(0.34f, {0.6f, -0.8f}, 0.9f, 0.04f, true, -0.22f, 0.8f);
    cut.side = Region(0.2f, {0.1f, -1.0f}, 1.2f, 0.0f, true);
    cut.fringe = Region(0.36f, {0.85f, -0.53f}, 0.9f, 0.04f, true, -0.22f);
    return look;
}

CustomerLook Bruno() {
    CustomerLook look;
    look.name = "Bruno";
    look.head.radii = {0.44f, 0.47f, 0.22f};
    look.skin = Rgb(242, 192, 152);
    look.cheeks = Rgb(246, 134, 120);
    look.lips = Rgb(200, 100, 96);
    look.iris = Rgb(112, 78, 48);
    look.brows = Rgb(62, 40, 30);
    look.shirt = Rgb(118, 200, 120);
    look.collar = Rgb(255, 228, 120);
    look.trousers = Rgb(150, 110, 80);
    look.shoes = Rgb(90, 70, 60);
    look.voicePitch = 180.0f;
    look.hair = {{50, 32, 24, 255},  {72, 46, 32, 255},  {88, 56, 38, 255},
                 {100, 64, 44, 255}, {120, 80, 54, 255}, 18};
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
    cut.mustache = Region(0.2f, {1.0f, -0.35f}, 0.8f, 0.0f, true);
    return look;
}

CustomerLook Mia() {
    CustomerLook look;
    look.name = "Mia";
    look.head.radii = {0.41f, 0.47f, 0.22f};
    look.skin = Rgb(250, 206, 170);
    look.cheeks = Rgb(255, 140, 160);
    look.lips = Rgb(230, 96, 120);
    look.iris = Rgb(96, 176, 120);
    look.brows = Rgb(192, 128, 50);
    look.shirt = Rgb(250, 150, 200);
    look.collar = Rgb(255, 250, 210);
    look.trousers = Rgb(120, 110, 200);
    look.shoes = Rgb(255, 120, 170);
    look.voicePitch = 380.0f;
    look.hair = {{170, 112, 40, 255},  {226, 164, 64, 255},  {238, 184, 84, 255},
                 {246, 202, 104, 255}, {252, 222, 136, 255}, 20};
    HaircutStyle& cut = look.haircut;
    cut.name = "mia1";
    // Long golden hair down to the shoulders with straight bangs.
    look.backHairReach = 128.0f;
    cut.back = Region(0.95f, {0.0f, -1.0f}, 1.4f, 0.1f);
    cut.crown = Region(0.75f, {0.75f, -0.66f}, 1.0f, 0.1f, true, 0.0f, 0.9f);
    cut.side = Region(0.8f, {0.05f, -1.0f}, 1.6f, 0.1f, true);
    cut.fringe = Region(0.22f, {0.0f, -1.0f}, 1.0f);
    return look;
}

}  // namespace

std::vector<CustomerLook> Customers() {
    return {Anton(), Bruno(), Mia()};
}

}  // namespace assetgen
