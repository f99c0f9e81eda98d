#include "language_button.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "language_preview_scene.h"
#include "shading.h"
#include "ui_nodes.h"

namespace assetgen {
namespace {

constexpr const char* kTexture = "UI/LanguageButton";
constexpr int kSize = 256;
constexpr float kPixel = 1.0f / kSize;

// Coverage of a shape from its signed distance (negative inside), anti-aliased over a pixel.
float Cover(float distance) {
    return std::clamp(0.5f - distance / kPixel, 0.0f, 1.0f);
}

float Circle(glm::vec2 p, glm::vec2 c, float r) {
    return glm::length(p - c) - r;
}

float RoundedBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - c) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// The bubble's tail: a triangle pointing down and left from under the bubble.
float Tail(glm::vec2 p) {
    const glm::vec2 a(0.34f, 0.42f), b(0.50f, 0.42f), tip(0.27f, 0.25f);
    auto edge = [&](glm::vec2 from, glm::vec2 to) {
        const glm::vec2 d = glm::normalize(to - from);
        return (p - from).y * d.x - (p - from).x * d.y;  // < 0 on the triangle's side
    };
    return std::max({edge(a, b), edge(b, tip), edge(tip, a)});
}

float Bubble(glm::vec2 p) {
    return std::min(RoundedBox(p, {0.5f, 0.55f}, {0.28f, 0.17f}, 0.15f), Tail(p));
}

struct Layer {
    glm::vec3 colour;
    float coverage;
};

// Straight-alpha "over" of the layers, bottom first.
engine::Color32 Compose(const std::vector<Layer>& layers) {
    glm::vec3 rgb(0.0f);
    float alpha = 0.0f;
    for (const Layer& l : layers) {
        const float a = l.coverage + alpha * (1.0f - l.coverage);
        if (a > 0.0f) rgb = (l.colour * l.coverage + rgb * alpha * (1.0f - l.coverage)) / a;
        alpha = a;
    }
    return ToColor32(alpha > 0.0f ? rgb : glm::vec3(1.0f), alpha);
}

engine::Color32 Texel(glm::vec2 p) {
    const glm::vec2 centre(0.5f, 0.51f);
    // A darker disc below the face reads as the button's edge and drop shadow.
    const float shadow = Cover(Circle(p, centre - glm::vec2(0.0f, 0.025f), 0.47f)) * 0.35f;
    const float rim = Cover(Circle(p, centre, 0.465f));
    const float face = Cover(Circle(p, centre, 0.42f));
    const float light = std::clamp((p.y - 0.1f) / 0.8f, 0.0f, 1.0f);
    const glm::vec3 faceColour = glm::mix(Rgb(46, 150, 235), Rgb(120, 205, 255), light);
    // A crescent of shine along the top, as on a sweet.
    const float shine = Cover(Circle(p, {0.5f, 0.55f}, 0.38f)) *
                        (1.0f - Cover(Circle(p, {0.5f, 0.47f}, 0.39f))) * 0.55f;
    const glm::vec2 offset(0.012f, -0.014f);
    return Compose({{Rgb(20, 60, 110), shadow},
                    {Rgb(255, 255, 255), rim},
                    {faceColour, face},
                    {Rgb(20, 90, 160), Cover(Bubble(p - offset)) * 0.35f * face},
                    {Rgb(255, 255, 255), shine},
                    {Rgb(255, 255, 255), Cover(Bubble(p))}});
}

}  // namespace

void WriteLanguageButton(AssetWriter& out) {
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            pixels[static_cast<std::size_t>(y) * kSize + x] =
                Texel({(x + 0.5f) * kPixel, (y + 0.5f) * kPixel});
    out.Png(std::string(kTexture) + ".png", kSize, kSize, pixels);
    WriteLanguagePreview(out);
}

void AddLanguageButton(SceneNode& canvas) {
    // As big as the start screen's home button in the other corner, and clear of the grown-up
    // quit badge that sits right in this one.
    const UiPlace place{.anchor = {1.0f, 1.0f},
                        .pivot = {1.0f, 1.0f},
                        .position = {-96.0f, -24.0f},
                        .size = {112.0f, 112.0f}};
    SceneNode button = UiButton("LanguageButton", place, kTexture);
    button.Component("LanguageButton");
    // Over the bubble, a little above the button's middle as the bubble is.
    const UiPlace label{.position = {0.0f, 5.0f}, .size = {64.0f, 40.0f}};
    SceneNode text = UiText("Label", label, "", 30.0f, glm::vec4(0.10f, 0.32f, 0.62f, 1.0f));
    text.Component("LocalizationText", {{"key", "lang_button"}});
    button.Add(std::move(text));
    canvas.Add(std::move(button));
}

}  // namespace assetgen
