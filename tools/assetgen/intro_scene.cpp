/*
 * Draws the intro's badge picture and writes the scene that shows it: a camera, a canvas with the
 * badge and the title, and an object carrying the IntroPlayer component. BadgeTexel builds the
 * picture from distance shapes, with Sparkle and Ring supplying the two outlines made here, and
 * WriteIntroScene then assembles the nodes and stores them as JSON.
 */
#include "intro_scene.h"

#include <algorithm>
#include <cmath>

#include "scene_node.h"
#include "sdf_picture.h"
#include "shading.h"
#include "ui_nodes.h"

namespace assetgen {
namespace {

// Used bare by the canvas image and with ".png" added for the file, so the two cannot drift apart.
constexpr const char* kBadge = "UI/IntroBadge";

// Four-pointed sparkle: the distance to its two crossed thin diamonds.
float Sparkle(glm::vec2 p, glm::vec2 c, float r) {
    const glm::vec2 d = glm::abs(p - c);
    // Each sum reaches 1 on the edge of one diamond, and the scaling turns that into 0 there and a
    // negative value inside. For r = 0.07 the tip at (0.07, 0) gives 0 and the centre gives
    // -0.0175.
    return std::min(d.x / r + d.y / (r * 0.25f), d.x / (r * 0.25f) + d.y / r) * r * 0.25f -
           r * 0.25f;
}

float Ring(glm::vec2 p, glm::vec2 c, float r, float thickness) {
    // The thickness counts to both sides of the circle: radius 0.07 with 0.022 covers 0.048 to
    // 0.092 from the centre.
    return std::abs(SdfCircle(p, c, r)) - thickness;
}

engine::Color32 BadgeTexel(glm::vec2 p, float pixel) {
    const glm::vec2 centre(0.5f, 0.5f);
    const glm::vec3 white = Rgb(255, 255, 255);
    const glm::vec2 pivot(0.5f, 0.5f);
    // Later layers cover earlier ones. The blades cross at about y = 0.51, so the pivot dot has to
    // follow them to show on the crossing.
    const SdfLayer layers[] = {
        {SdfCircle(p, centre - glm::vec2(0.0f, 0.02f), 0.46f), Rgb(120, 40, 80), 0.25f},
        {SdfCircle(p, centre, 0.46f), white},
        {SdfCircle(p, centre, 0.42f), glm::mix(Rgb(255, 120, 170), Rgb(255, 170, 200), p.y)},
        // Scissors: two blades from the finger rings through the pivot, open upwards.
        {SdfSegment(p, {0.40f, 0.33f}, {0.64f, 0.76f}, 0.035f), white},
        {SdfSegment(p, {0.60f, 0.33f}, {0.36f, 0.76f}, 0.035f), white},
        {Ring(p, {0.38f, 0.27f}, 0.07f, 0.022f), white},
        {Ring(p, {0.62f, 0.27f}, 0.07f, 0.022f), white},
        {SdfCircle(p, pivot, 0.025f), Rgb(255, 140, 180)},
        {Sparkle(p, {0.25f, 0.66f}, 0.07f), Rgb(255, 240, 150)},
        {Sparkle(p, {0.76f, 0.58f}, 0.05f), Rgb(255, 240, 150)},
        {Sparkle(p, {0.70f, 0.80f}, 0.035f), white},
    };
    return CompositeLayers(layers, pixel);
}

}  // namespace

void WriteIntroScene(AssetWriter& out) {
    WriteSdfPicture(out, std::string(kBadge) + ".png", 256, BadgeTexel);

    SceneNode camera("MainCamera", {0.0f, 0.0f, 10.0f});
    camera.tag = "MainCamera";
    camera.Component("Camera", {{"clearFlags", 0}, {"backgroundColor", {1.0, 0.93, 0.84, 1.0}}});

    SceneNode canvas = CanvasNode("IntroCanvas");
    UiPlace badge;
    badge.position = {0.0f, 60.0f};
    badge.size = {320.0f, 320.0f};
    canvas.Add(UiImage("Badge", badge, kBadge));
    UiPlace title;
    title.position = {0.0f, -170.0f};
    title.size = {800.0f, 110.0f};
    canvas.Add(UiText("Title", title, "Strand Salon", 84.0f, {0.86f, 0.3f, 0.5f, 1.0f}));

    SceneNode player("IntroPlayer");
    player.Component("IntroPlayer");
    // ToJson is called here on finished nodes, so components and children have to be added before
    // this point.
    out.Json("Scenes/Intro.json",
             {{"objects", {camera.ToJson(), canvas.ToJson(), player.ToJson()}}}, 1);
}

}  // namespace assetgen
