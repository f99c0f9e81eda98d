/*
 * Draws the title as a texture, puts it on a quad and builds the scene node that shows it, writing
 * the texture, meshes, material and animation clips through the AssetWriter on the way. The
 * letters are pen strokes, and each pixel is coloured by its distance to the nearest one, so rims,
 * shadow and gloss all come from the same lines. The texture is made first because its aspect sets
 * the quad's height. The artwork and the sparkles are children of the returned node, so they
 * follow its entrance together, while the floating motion moves the artwork alone.
 */
#include "start_screen_logo.h"

#include <algorithm>
#include <cmath>

#include "bubble_letters.h"
#include "clip_writer.h"
#include "materials.h"
#include "mesh_shapes.h"
#include "shading.h"

namespace assetgen {
namespace {

constexpr const char* kFolder = "StartScreen/";
constexpr int kTextureWidth = 1024;
constexpr float kPen = 0.22f;       // half the stroke width, title units
constexpr float kWhiteRim = 0.12f;  // around the stroke
constexpr float kPlumRim = 0.07f;   // around the white
constexpr float kMargin = 0.5f;     // clear border of the texture, title units
const glm::vec2 kShadowOffset{0.09f, -0.16f};

struct Rgba {
    glm::vec3 rgb{0.0f};
    float a = 0.0f;
};

// Straight-alpha "over".
Rgba Over(Rgba under, glm::vec3 colour, float alpha) {
    // The new alpha plus what still shows through it: 0.5 over 0.5 gives 0.75. The colour is
    // divided by that sum because Rgba holds it unmultiplied, and the early return for a fully
    // clear result avoids 0 / 0.
    const float a = alpha + under.a * (1.0f - alpha);
    if (a <= 0.0f) return {};
    return {(colour * alpha + under.rgb * under.a * (1.0f - alpha)) / a, a};
}

// Coverage of "closer than `edge`" for a distance, anti-aliased over one pixel.
float Inside(float distance, float edge, float pixel) {
    return std::clamp((edge - distance) / pixel + 0.5f, 0.0f, 1.0f);
}

std::vector<PenLine> TitleLines() {
    std::vector<PenLine> lines;
    // Kept in its own list because the shift needs both words' widths and only this word may move.
    // With widths of 6 and 4 the shift is 1 + 0.35 = 1.35.
    std::vector<PenLine> salon;
    const float top = LayOutWord("Strand", {0.0f, 2.15f}, 0, lines);
    const float bottom = LayOutWord("Salon", {0.0f, 0.0f}, 1, salon);
    // The second word sits centred under the first, nudged right like a signature.
    const float shift = (top - bottom) * 0.5f + 0.35f;
    for (PenLine& line : salon) {
        for (glm::vec2& p : line.points) p.x += shift;
        line.low.x += shift;
        line.high.x += shift;
        lines.push_back(std::move(line));
    }
    return lines;
}

glm::vec3 WordColour(int word, float height) {
    // Sunset pink to orange on top, lagoon blue below; `height` 0 at the foot, 1 at the top.
    const glm::vec3 top = word == 0 ? Rgb(255, 96, 168) : Rgb(86, 218, 236);
    const glm::vec3 foot = word == 0 ? Rgb(255, 166, 62) : Rgb(78, 128, 240);
    return glm::mix(foot, top, std::clamp(height, 0.0f, 1.0f));
}

// Writes the texture; returns its aspect (width over height).
float WriteLogoTexture(AssetWriter& out) {
    const std::vector<PenLine> lines = TitleLines();
    glm::vec2 low, high;
    Extent(lines, low, high);
    low -= glm::vec2(kMargin);
    high += glm::vec2(kMargin);
    const glm::vec2 span = high - low;
    // Title units per pixel, the same in both directions, so the height follows from the span: 8
    // by 5 units gives 1/128 and 640 rows.
    const float pixel = span.x / kTextureWidth;
    const int height = static_cast<int>(std::ceil(span.y / pixel));
    const glm::vec3 plum = Rgb(104, 38, 112);
    const float outer = kPen + kWhiteRim + kPlumRim;

    std::vector<engine::Color32> pixels(static_cast<std::size_t>(kTextureWidth) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < kTextureWidth; ++x) {
            const glm::vec2 p = low + (glm::vec2(x, y) + 0.5f) * pixel;
            // Measuring from the point moved back by the offset has the same effect as moving the
            // title by the offset, and needs no second set of lines.
            const PenHit shadow = NearestPen(lines, p - kShadowOffset);
            const PenHit hit = NearestPen(lines, p);
            Rgba c;
            // Painted from back to front: the shadow, plum out to 0.22 + 0.12 + 0.07 = 0.41, white
            // out to 0.34, then the word's colour out to 0.22.
            c = Over(c, plum, 0.35f * Inside(shadow.distance, outer, pixel));
            c = Over(c, plum, Inside(hit.distance, outer, pixel));
            c = Over(c, Rgb(255, 255, 255), Inside(hit.distance, kPen + kWhiteRim, pixel));
            // 2.15 is the height at which TitleLines places the first word, so the two must change
            // together. At p.y = 2.95 the band is 0.8 / 1.6 = 0.5, halfway between the foot and
            // top colours.
            const float band = hit.word == 0 ? (p.y - 2.15f) / 1.6f : p.y / 1.6f;
            c = Over(c, WordColour(hit.word, band), Inside(hit.distance, kPen, pixel));
            // A glossy streak on the upper left of every stroke, as on a boiled sweet.
            const glm::vec2 across = (p - hit.nearest) / kPen;
            const float towardsLight = glm::dot(across, glm::normalize(glm::vec2(-0.45f, 0.9f)));
            // `towardsLight` is in units of kPen: the streak starts at 0.2 and is full from about
            // 0.53, and the second factor ends it at 0.78, short of the stroke's edge.
            const float gloss = std::clamp((towardsLight - 0.2f) * 3.0f, 0.0f, 1.0f) *
                                Inside(hit.distance, kPen * 0.78f, pixel);
            c = Over(c, Rgb(255, 255, 255), 0.55f * gloss);
            pixels[static_cast<std::size_t>(y) * kTextureWidth + x] = ToColor32(c.rgb, c.a);
        }
    out.Png(std::string(kFolder) + "Textures/Logo.png", kTextureWidth, height, pixels);
    return span.x / span.y;
}

// Four-pointed sparkles round the title, each twinkling at its own pace.
void AddSparkles(AssetWriter& out, SceneNode& logo, float width) {
    struct Sparkle {
        glm::vec2 at;  // in logo widths from its centre
        float size;
        glm::vec3 colour;
    };
    const Sparkle sparkles[] = {
        {{-0.52f, 0.22f}, 0.32f, Rgb(255, 222, 90)}, {{0.53f, 0.3f}, 0.26f, Rgb(255, 140, 190)},
        {{-0.47f, -0.2f}, 0.2f, Rgb(120, 214, 255)}, {{0.5f, -0.16f}, 0.34f, Rgb(255, 222, 90)},
        {{0.05f, 0.36f}, 0.18f, Rgb(190, 150, 255)}, {{-0.22f, -0.33f}, 0.16f, Rgb(255, 140, 190)}};
    int i = 0;
    for (const Sparkle& s : sparkles) {
        // Each runs 0.35 s longer than the one before, from 1.3 s to 3.05 s, so the twinkles drift
        // out of step.
        const float length = 1.3f + 0.35f * i;
        // A four-pointed star looks the same after a quarter turn, so the jump from 90 back to 0
        // degrees at the repeat does not show.
        const std::string clip = WriteClip(
            out, kFolder, "sparkle" + std::to_string(i + 1), length, "loop",
            {Curve("localScale.x", {{0.0f, 1.0f}, {0.5f * length, 0.45f}, {length, 1.0f}}),
             Curve("localScale.y", {{0.0f, 1.0f}, {0.5f * length, 0.45f}, {length, 1.0f}}),
             Curve("localEulerAngles.z", {{0.0f, 0.0f}, {length, 90.0f}})});
        const std::string name = "Sparkle" + std::to_string(i + 1);
        MeshData star = Polygon(glm::vec3(0.0f), StarOutline(1.4f * s.size, 0.45f * s.size, 4),
                                Unshaded(s.colour));
        star.Append(Polygon({0.0f, 0.0f, 0.005f}, StarOutline(0.55f * s.size, 0.2f * s.size, 4),
                            Unshaded(Rgb(255, 255, 255))));
        SceneNode sparkle(name, glm::vec3(s.at * width, 0.05f));
        sparkle.Mesh(WriteMeshAsset(out, std::string(kFolder) + "Meshes/" + name, star),
                     kOpaqueMaterial);
        sparkle.Component("Animation",
                          {{"clip", clip}, {"clips", {clip}}, {"playAutomatically", true}});
        logo.Add(std::move(sparkle));
        ++i;
    }
}

}  // namespace

SceneNode BuildStartScreenLogo(AssetWriter& out, glm::vec3 at, float width) {
    const float aspect = WriteLogoTexture(out);
    const std::string mesh = WriteMeshAsset(out, std::string(kFolder) + "Meshes/Logo",
                                            TexturedQuad(glm::vec3(0.0f), {width, width / aspect}));
    const std::string material = std::string(kFolder) + "Materials/Logo";
    out.Json(material + ".mat",
             {{"shader", "Unlit/Transparent"},
              {"color", {1.0, 1.0, 1.0, 1.0}},
              {"texture", std::string(kFolder) + "Textures/Logo"}},
             2);

    // Pops out of nothing, overshoots, wobbles and settles.
    const std::string enter = WriteClip(
        out, kFolder, kLogoEnterClip, 0.9f, "once",
        {Curve("localScale.x",
               {{0.0f, 0.2f}, {0.35f, 1.12f}, {0.55f, 0.95f}, {0.72f, 1.03f}, {0.9f, 1.0f}}),
         Curve("localScale.y",
               {{0.0f, 0.2f}, {0.3f, 1.18f}, {0.5f, 0.92f}, {0.7f, 1.04f}, {0.9f, 1.0f}}),
         Curve("localEulerAngles.z", {{0.0f, -8.0f}, {0.35f, 4.0f}, {0.6f, -2.0f}, {0.9f, 0.0f}})});
    SceneNode logo(kLogoName, at);
    logo.Component("Animation", {{"clips", {enter}}, {"playAutomatically", false}});

    const std::string bob =
        WriteClip(out, kFolder, "logo_float", 4.0f, "loop",
                  {Curve("localPosition.y",
                         {{0.0f, 0.0f}, {1.0f, 0.08f}, {2.0f, 0.0f}, {3.0f, -0.06f}, {4.0f, 0.0f}}),
                   Curve("localEulerAngles.z",
                         {{0.0f, 0.0f}, {1.0f, 1.2f}, {2.0f, 0.0f}, {3.0f, -1.2f}, {4.0f, 0.0f}})});
    // The float sits on a child because the entrance also drives localEulerAngles.z, and on one
    // node the two would compete for it. It also sets localPosition.y around 0, which on the outer
    // node would replace the height given by `at`.
    SceneNode art("LogoArt");
    art.Mesh(mesh, material);
    art.Component("Animation", {{"clip", bob}, {"clips", {bob}}, {"playAutomatically", true}});
    logo.Add(std::move(art));
    AddSparkles(out, logo, width);
    return logo;
}

}  // namespace assetgen
