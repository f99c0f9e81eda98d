/*
 * Paints the tip's three pictures from signed distances and builds the canvas that shows them.
 * WritePicture calls a shader for each pixel with a point measured from the picture's centre, y
 * upwards; the shader stacks shadow, rim and face with Over, and Inside turns a distance into a
 * soft edge. BuildGameTipCanvas writes the pictures and then names the same path constants in its
 * nodes, so a constant ties a picture to its node. Node sizes are multiples of the picture sizes,
 * so resizing a picture resizes its node too.
 */
#include "game_tip_panel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "shading.h"
#include "ui_nodes.h"

namespace assetgen {
namespace {

constexpr int kCardWidth = 280;
constexpr int kCardHeight = 110;
constexpr int kButtonSize = 64;
constexpr const char* kCloseTexture = "UI/GameTip/Close";
constexpr const char* kTabTexture = "UI/GameTip/Tab";

using Shader = std::function<glm::vec4(glm::vec2 p)>;  // p in pixels from the centre

// Edge coverage of a signed distance (negative inside), one pixel wide.
float Inside(float distance) {
    // A point right on the edge gets 0.5; half a pixel further in gives 1 and half a pixel further
    // out gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float RoundedRectDistance(glm::vec2 p, glm::vec2 halfSize, float radius) {
    // Folds the point into one quadrant and measures from the corner circle's centre. With half
    // size (134, 47) and radius 26, the point (134, 0) gives q = (26, -21), so 26 + 0 - 26 = 0: on
    // the edge.
    const glm::vec2 q = glm::abs(p) - halfSize + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // The clamp keeps the nearest point between a and b, which rounds the line's ends. The two
    // must differ, as their squared distance is the divisor.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - t * ab);
}

glm::vec4 Over(glm::vec4 below, glm::vec3 colour, float coverage) {
    const float alpha = coverage + below.w * (1.0f - coverage);
    // Colours are not premultiplied, so the blend below divides by alpha; a wholly empty result
    // has to leave before that.
    if (alpha <= 0.0f) return glm::vec4(0.0f);
    const glm::vec3 rgb =
        (colour * coverage + glm::vec3(below) * below.w * (1.0f - coverage)) / alpha;
    return {rgb, alpha};
}

void WritePicture(AssetWriter& out, const std::string& path, int width, int height,
                  const Shader& shader) {
    std::vector<engine::Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height));
    const glm::vec2 centre(0.5f * width, 0.5f * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The half pixel samples texel centres: a width of 280 runs from -139.5 to 139.5, the
            // same on both sides.
            const glm::vec4 c = shader(glm::vec2(x + 0.5f, y + 0.5f) - centre);
            pixels.push_back(ToColor32(glm::vec3(c), c.w));
        }
    out.Png(path + ".png", width, height, pixels);
}

// A cream card with a soft shadow below and a sunny border.
glm::vec4 Card(glm::vec2 p) {
    const glm::vec2 half(0.5f * kCardWidth - 6.0f, 0.5f * kCardHeight - 8.0f);
    const float shadow = RoundedRectDistance(p + glm::vec2(0.0f, 4.0f), half, 26.0f);
    glm::vec4 c(0.35f, 0.25f, 0.3f, 0.25f * std::clamp(1.0f - shadow / 5.0f, 0.0f, 1.0f));
    const float edge = RoundedRectDistance(p, half, 26.0f);
    c = Over(c, Rgb(255, 196, 92), Inside(edge));
    const float shade = 0.04f * p.y / half.y;
    // Six pixels further in than the border's edge, which leaves a sunny rim six pixels wide.
    return Over(c, Rgb(255, 250, 236) + glm::vec3(shade), Inside(edge + 6.0f));
}

// A round button of `fill` with a white ring and a soft shadow; `mark` draws on top.
glm::vec4 RoundButton(glm::vec2 p, glm::vec3 fill, const std::function<float(glm::vec2)>& mark) {
    const float radius = 0.5f * kButtonSize - 4.0f;
    glm::vec4 c(
        0.3f, 0.2f, 0.3f,
        0.3f * std::clamp(1.0f - (glm::length(p + glm::vec2(0, 3)) - radius) / 4.0f, 0.0f, 1.0f));
    c = Over(c, glm::vec3(1.0f), Inside(glm::length(p) - radius));
    const glm::vec3 lit = fill * (1.0f + 0.12f * p.y / radius);
    // The white disc has radius 28 and the fill 24, so what stays white around it is the ring.
    c = Over(c, lit, Inside(glm::length(p) - radius + 4.0f));
    return Over(c, glm::vec3(1.0f), Inside(mark(p)));
}

float Cross(glm::vec2 p) {
    const float arm = 9.0f;
    return std::min(SegmentDistance(p, {-arm, -arm}, {arm, arm}),
                    SegmentDistance(p, {-arm, arm}, {arm, -arm})) -
           3.5f;
}

// A question mark from a hook, a stem and a dot.
float QuestionMark(glm::vec2 p) {
    const glm::vec2 hook = p - glm::vec2(0.0f, 6.0f);
    const float angle = std::atan2(hook.y, hook.x);
    const float ring = std::abs(glm::length(hook) - 7.0f) - 3.0f;
    // Cuts the hook open from almost due left to just right of straight down. The large distance
    // there makes the arc lose the min below, so the stem alone fills that part.
    const float arc = (angle > -1.2f || angle < -2.9f) ? ring : 1e3f;
    const float stem = SegmentDistance(p, {0.0f, -1.0f}, {0.0f, -5.0f}) - 3.0f;
    const float dot = glm::length(p - glm::vec2(0.0f, -12.0f)) - 3.5f;
    return std::min({arc, stem, dot});
}

}  // namespace

SceneNode BuildGameTipCanvas(AssetWriter& out, const std::string& hint) {
    WritePicture(out, kTipCardTexture, kCardWidth, kCardHeight, Card);
    WritePicture(out, kCloseTexture, kButtonSize, kButtonSize,
                 [](glm::vec2 p) { return RoundButton(p, Rgb(255, 120, 120), Cross); });
    WritePicture(out, kTabTexture, kButtonSize, kButtonSize,
                 [](glm::vec2 p) { return RoundButton(p, Rgb(96, 180, 255), QuestionMark); });

    SceneNode canvas = CanvasNode("TipCanvas", 1);
    // Shown with its top 100 below the screen's top; the tip moves it sideways only.
    SceneNode card = UiImage("GameTip",
                             {.anchor = {0.5f, 1.0f},
                              .pivot = {0.5f, 1.0f},
                              .position = {870.0f, -100.0f},
                              .size = {1.5f * kCardWidth, 1.5f * kCardHeight}},
                             kTipCardTexture);
    card.Component("GameTip", {{"animTime", 0.5}});
    SceneNode text =
        UiText("Hint", {.size = {2.0f * kCardWidth - 150.0f, 2.0f * kCardHeight - 50.0f}}, hint,
               34.0f, {0.42f, 0.26f, 0.36f, 1.0f});
    text.Component("LocalizationText", {{"key", "game_tip_hint"}});
    card.Add(std::move(text));
    SceneNode close = UiButton("CloseBtn",
                               {.anchor = {1.0f, 1.0f},
                                .position = {-22.0f, -22.0f},
                                .size = {1.1f * kButtonSize, 1.1f * kButtonSize}},
                               kCloseTexture);
    // Hidden at first, unlike the "?" tab. It has to be set before the node is moved into the
    // card.
    close.active = false;
    card.Add(std::move(close));
    // Left of the card, so it still shows at the screen's right edge when the card is away.
    card.Add(UiButton("ShowBtn",
                      {.anchor = {0.0f, 0.5f},
                       .position = {-75.0f, 0.0f},
                       .size = {1.3f * kButtonSize, 1.3f * kButtonSize}},
                      kTabTexture));
    canvas.Add(std::move(card));
    return canvas;
}

}  // namespace assetgen
