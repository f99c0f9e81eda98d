#include "gallery_art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sdf_picture.h"
#include "shading.h"

namespace assetgen {
namespace {

const glm::vec3 kWhite = Rgb(255, 255, 255);
const glm::vec3 kShadow = Rgb(70, 40, 70);
const glm::vec3 kSky = Rgb(150, 212, 255);
const glm::vec3 kHill = Rgb(120, 206, 130);
const glm::vec3 kSun = Rgb(255, 214, 80);

std::string Png(const char* name) {
    return std::string(name) + ".png";
}

// `p` seen from a frame turned by `degrees` about `centre`.
glm::vec2 Turn(glm::vec2 p, glm::vec2 centre, float degrees) {
    const float a = glm::radians(-degrees);
    const glm::vec2 d = p - centre;
    return centre +
           glm::vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
}

// A shadow's edge fades over `blur` instead of one pixel.
float Soft(float distance, float blur, float pixel) {
    return distance * pixel / blur;
}

// The little landscape every photo of the pictures shows: sky, a hill and the sun, inside a
// box from `lo` to `hi`.
void Landscape(std::vector<SdfLayer>& layers, glm::vec2 p, glm::vec2 lo, glm::vec2 hi,
               glm::vec3 sky, glm::vec3 hill, glm::vec3 sun) {
    const glm::vec2 size = hi - lo;
    const float inside = SdfBox(p, lo, hi, 0.01f);
    layers.push_back({inside, sky});
    layers.push_back({std::max(inside, SdfCircle(p, {lo.x + 0.3f * size.x, lo.y - 0.6f * size.y},
                                                 0.95f * size.y)),
                      hill});
    layers.push_back(
        {std::max(inside, SdfCircle(p, {lo.x + 0.85f * size.x, lo.y - 0.9f * size.y}, size.y)),
         glm::mix(hill, Rgb(80, 170, 110), 0.4f)});
    layers.push_back({SdfCircle(p, lo + size * glm::vec2(0.72f, 0.7f), 0.14f * size.y), sun});
}

// A round, raised button face: drop shadow, white rim, a face lit from above and a crescent
// of shine, as the start screen's other buttons are drawn.
void RoundButton(std::vector<SdfLayer>& layers, glm::vec2 p, glm::vec3 dark, glm::vec3 light) {
    const glm::vec2 c(0.5f, 0.51f);
    layers.push_back({SdfCircle(p, c - glm::vec2(0.0f, 0.03f), 0.45f), kShadow, 0.3f});
    layers.push_back({SdfCircle(p, c, 0.45f), kWhite});
    layers.push_back({SdfCircle(p, c, 0.40f), glm::mix(dark, light, std::clamp(p.y, 0.f, 1.f))});
    layers.push_back({std::max(SdfCircle(p, c + glm::vec2(0, 0.05f), 0.35f),
                               -SdfCircle(p, c - glm::vec2(0, 0.03f), 0.36f)),
                      kWhite, 0.4f});
}

engine::Color32 ButtonTexel(glm::vec2 p, float pixel) {
    std::vector<SdfLayer> layers;
    RoundButton(layers, p, Rgb(255, 110, 150), Rgb(255, 170, 200));
    // Two photos, one on the other: the back one tilted left, the front one right.
    const glm::vec2 c(0.5f, 0.5f);
    const glm::vec2 back = Turn(p, c, -14.0f);
    layers.push_back({SdfBox(back, {0.26f, 0.34f}, {0.70f, 0.70f}, 0.03f), kShadow, 0.25f});
    layers.push_back({SdfBox(back, {0.27f, 0.36f}, {0.71f, 0.72f}, 0.03f), Rgb(255, 240, 200)});
    layers.push_back({SdfBox(back, {0.31f, 0.45f}, {0.67f, 0.68f}, 0.01f), Rgb(255, 190, 120)});
    const glm::vec2 front = Turn(p, c, 9.0f);
    layers.push_back({SdfBox(front, {0.30f, 0.24f}, {0.76f, 0.62f}, 0.03f), kShadow, 0.3f});
    layers.push_back({SdfBox(front, {0.30f, 0.27f}, {0.76f, 0.65f}, 0.03f), kWhite});
    Landscape(layers, front, {0.34f, 0.37f}, {0.72f, 0.61f}, kSky, kHill, kSun);
    // A heart sticker on the front photo's corner.
    const glm::vec2 h = p - glm::vec2(0.71f, 0.31f);
    const float heart = std::min(
        {SdfCircle(h, {-0.025f, 0.01f}, 0.03f), SdfCircle(h, {0.025f, 0.01f}, 0.03f),
         SdfBox(Turn(h, {0.0f, -0.014f}, 45.0f), {-0.031f, -0.045f}, {0.031f, 0.017f}, 0.004f)});
    layers.push_back({heart, Rgb(240, 60, 110)});
    return CompositeLayers(layers, pixel);
}

engine::Color32 ArrowTexel(glm::vec2 p, float pixel, bool pointsRight) {
    if (!pointsRight) p.x = 1.0f - p.x;
    std::vector<SdfLayer> layers;
    RoundButton(layers, p, Rgb(40, 180, 170), Rgb(110, 226, 200));
    // A chunky chevron.
    const float chevron = std::min(SdfSegment(p, {0.42f, 0.70f}, {0.62f, 0.51f}, 0.065f),
                                   SdfSegment(p, {0.42f, 0.32f}, {0.62f, 0.51f}, 0.065f));
    layers.push_back({chevron, Rgb(20, 110, 110), 0.35f});
    layers.push_back({std::min(SdfSegment(p, {0.42f, 0.72f}, {0.62f, 0.53f}, 0.06f),
                               SdfSegment(p, {0.42f, 0.34f}, {0.62f, 0.53f}, 0.06f)),
                      kWhite});
    return CompositeLayers(layers, pixel);
}

engine::Color32 CloseTexel(glm::vec2 p, float pixel) {
    std::vector<SdfLayer> layers;
    RoundButton(layers, p, Rgb(250, 90, 100), Rgb(255, 150, 140));
    const float cross = std::min(SdfSegment(p, {0.36f, 0.37f}, {0.64f, 0.65f}, 0.055f),
                                 SdfSegment(p, {0.36f, 0.65f}, {0.64f, 0.37f}, 0.055f));
    layers.push_back({cross, kWhite});
    return CompositeLayers(layers, pixel);
}

// Calm slate, not candy: deleting is the grown-ups' button.
engine::Color32 DeleteTexel(glm::vec2 p, float pixel) {
    std::vector<SdfLayer> layers;
    RoundButton(layers, p, Rgb(90, 110, 130), Rgb(140, 160, 180));
    layers.push_back({SdfBox(p, {0.36f, 0.30f}, {0.64f, 0.62f}, 0.04f), kWhite});   // bin
    layers.push_back({SdfBox(p, {0.32f, 0.64f}, {0.68f, 0.69f}, 0.02f), kWhite});   // lid
    layers.push_back({SdfBox(p, {0.45f, 0.69f}, {0.55f, 0.73f}, 0.015f), kWhite});  // handle
    for (float x : {0.43f, 0.5f, 0.57f})
        layers.push_back({SdfSegment(p, {x, 0.36f}, {x, 0.56f}, 0.015f), Rgb(110, 130, 150)});
    return CompositeLayers(layers, pixel);
}

// A white card with a blush edge on a soft shadow.
engine::Color32 FrameTexel(glm::vec2 p, float pixel) {
    const glm::vec2 lo(0.04f, 0.05f), hi(0.96f, 0.96f);
    const SdfLayer layers[] = {
        {Soft(SdfBox(p, lo - glm::vec2(0, 0.02f), hi - glm::vec2(0, 0.02f), 0.05f), 0.04f, pixel),
         kShadow, 0.35f},
        {SdfBox(p, lo, hi, 0.05f), Rgb(255, 226, 234)},
        {SdfBox(p, lo + 0.008f, hi - 0.008f, 0.045f), kWhite},
    };
    return CompositeLayers(layers, pixel);
}

engine::Color32 BrokenPhotoTexel(glm::vec2 p, float pixel) {
    std::vector<SdfLayer> layers;
    const float aspect = 1.6f;
    Landscape(layers, p, {0.0f, 0.0f}, {aspect, 1.0f}, Rgb(205, 214, 228), Rgb(176, 190, 200),
              Rgb(226, 230, 236));
    // A crack across it, and a plaster holding it together: a friendly way to say "broken".
    float crack = 1e9f;
    const glm::vec2 zig[] = {
        {0.70f, 1.0f}, {0.86f, 0.72f}, {0.70f, 0.50f}, {0.90f, 0.26f}, {0.78f, 0.0f}};
    for (int i = 0; i + 1 < 5; ++i)
        crack = std::min(crack, SdfSegment(p, zig[i], zig[i + 1], 0.02f));
    layers.push_back({crack, kWhite});
    const glm::vec2 band = Turn(p, {0.8f, 0.5f}, 35.0f);
    layers.push_back({SdfBox(band, {0.56f, 0.42f}, {1.04f, 0.58f}, 0.07f), Rgb(255, 200, 160)});
    for (float x : {0.74f, 0.8f, 0.86f})
        for (float y : {0.47f, 0.53f})
            layers.push_back({SdfCircle(band, {x, y}, 0.012f), Rgb(230, 160, 120)});
    return CompositeLayers(layers, pixel);
}

// A camera with a smile and sparkles: "take a photo!"
engine::Color32 EmptyTexel(glm::vec2 p, float pixel) {
    std::vector<SdfLayer> layers;
    layers.push_back({SdfCircle(p, {0.5f, 0.5f}, 0.46f), Rgb(255, 236, 244)});
    layers.push_back({SdfBox(p, {0.2f, 0.24f}, {0.8f, 0.64f}, 0.08f), kShadow, 0.2f});
    layers.push_back({SdfBox(p, {0.36f, 0.62f}, {0.56f, 0.72f}, 0.03f), Rgb(120, 140, 200)});
    layers.push_back({SdfBox(p, {0.2f, 0.27f}, {0.8f, 0.67f}, 0.08f),
                      glm::mix(Rgb(110, 150, 240), Rgb(150, 190, 255), p.y)});
    layers.push_back({SdfBox(p, {0.64f, 0.58f}, {0.74f, 0.63f}, 0.02f), kSun});  // flash
    layers.push_back({SdfCircle(p, {0.5f, 0.46f}, 0.15f), kWhite});
    layers.push_back({SdfCircle(p, {0.5f, 0.46f}, 0.115f), Rgb(60, 70, 110)});
    layers.push_back({SdfCircle(p, {0.46f, 0.50f}, 0.03f), kWhite, 0.9f});
    // A smile in the lens.
    layers.push_back(
        {std::max(std::abs(SdfCircle(p, {0.5f, 0.45f}, 0.06f)) - 0.011f, p.y - 0.43f), kWhite});
    for (const glm::vec3& s : {glm::vec3(0.2f, 0.78f, 0.05f), glm::vec3(0.82f, 0.8f, 0.04f),
                               glm::vec3(0.86f, 0.2f, 0.03f)}) {
        const glm::vec2 d = glm::abs(p - glm::vec2(s));
        layers.push_back(
            {std::min(SdfBox(d, {0, 0}, {s.z, 0.008f}), SdfBox(d, {0, 0}, {0.008f, s.z})), kSun});
    }
    return CompositeLayers(layers, pixel);
}

// A ribbon banner for the title: a rosy band with folded tails.
float BannerTail(glm::vec2 p) {
    // A swallowtail: the notch cut into the outer end is a wedge pointing inwards.
    const float notch = (p.x - 0.02f) - 0.6f * (0.29f - std::abs(p.y - 0.41f));
    return std::max(SdfBox(p, {0.02f, 0.12f}, {0.5f, 0.7f}, 0.02f), -notch);
}

engine::Color32 BannerTexel(glm::vec2 p, float pixel, float aspect) {
    const glm::vec2 mirrored(aspect - p.x, p.y);
    const SdfLayer layers[] = {
        {BannerTail(p), Rgb(220, 80, 120)},
        {BannerTail(mirrored), Rgb(220, 80, 120)},
        {Soft(SdfBox(p, {0.22f, 0.18f}, {aspect - 0.22f, 0.94f}, 0.1f), 0.04f, pixel), kShadow,
         0.3f},
        {SdfBox(p, {0.22f, 0.24f}, {aspect - 0.22f, 0.96f}, 0.1f),
         glm::mix(Rgb(255, 110, 150), Rgb(255, 160, 190), p.y)},
        {SdfBox(p, {0.4f, 0.82f}, {aspect - 0.4f, 0.87f}, 0.02f), kWhite, 0.35f},
    };
    return CompositeLayers(layers, pixel);
}

// Soft lilac to peach with a scatter of pastel dots, like the start screen's wallpaper.
engine::Color32 BackdropTexel(glm::vec2 p, float pixel) {
    std::vector<SdfLayer> layers;
    layers.push_back({-1.0f, glm::mix(Rgb(255, 230, 214), Rgb(236, 226, 255), p.y)});
    const glm::vec3 dots[] = {Rgb(255, 200, 220), Rgb(200, 230, 255), Rgb(255, 240, 190),
                              Rgb(210, 245, 220)};
    const float step = 0.125f;
    const int row = static_cast<int>(std::floor(p.y / step));
    const float shift = (row % 2) * 0.5f * step;
    const int col = static_cast<int>(std::floor((p.x + shift) / step));
    const glm::vec2 centre((col + 0.5f) * step - shift, (row + 0.5f) * step);
    layers.push_back({SdfCircle(p, centre, 0.02f), dots[(row * 3 + col) % 4], 0.7f});
    return CompositeLayers(layers, pixel);
}

}  // namespace

void WriteGalleryArt(AssetWriter& out) {
    WriteSdfPicture(out, Png(kGalleryButtonArt), 256, ButtonTexel);
    WriteSdfPicture(out, Png(kGalleryCloseArt), 160, CloseTexel);
    WriteSdfPicture(out, Png(kGalleryDeleteArt), 160, DeleteTexel);
    WriteSdfPicture(out, Png(kGalleryPreviousArt), 160,
                    [](glm::vec2 p, float pixel) { return ArrowTexel(p, pixel, false); });
    WriteSdfPicture(out, Png(kGalleryNextArt), 160,
                    [](glm::vec2 p, float pixel) { return ArrowTexel(p, pixel, true); });
    WriteSdfPicture(out, Png(kGalleryEmptyArt), 320, EmptyTexel);
    WriteSdfPicture(out, Png(kGalleryBrokenPhotoArt), 256, 160, BrokenPhotoTexel);
    WriteSdfPicture(out, Png(kGalleryBackdropArt), 640, 400, BackdropTexel);
    // Square: the frames are fitted around square booth photos and wide screenshots alike.
    WriteSdfPicture(out, Png(kGalleryFrameArt), 256, FrameTexel);
    WriteSdfPicture(out, Png(kGalleryLargeFrameArt), 512, FrameTexel);
    WriteSdfPicture(out, Png(kGalleryBannerArt), 600, 120,
                    [](glm::vec2 p, float pixel) { return BannerTexel(p, pixel, 5.0f); });
}

}  // namespace assetgen
