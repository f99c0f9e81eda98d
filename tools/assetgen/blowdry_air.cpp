/*
 * Draws a small wind curl texture, writes it along with two looping particle effects, and builds
 * the scene nodes that carry those effects. The pieces are tied together by path alone: the wind
 * effect names the texture and the nodes name the effects, without file endings, so a renamed file
 * needs its references changed too. Both effects have playOnAwake off and wait to be started.
 */
#include "blowdry_air.h"

#include <cmath>

#include "raster.h"

namespace assetgen {
namespace {

constexpr int kCurlTexture = 32;

// A cartoon gust: a line that sweeps in and rolls up into a curl at its end.
Raster WindCurl() {
    Raster r(kCurlTexture, kCurlTexture);
    Stroke s(kCurlTexture, kCurlTexture);
    // The dabs must sit close together to read as one line: the steps are 0.425 pixels on the
    // straight part and about 1 on the curl.
    for (int i = 0; i <= 80; ++i) {
        const float t = static_cast<float>(i) / 80.0f;
        float x, y;
        if (t < 0.5f) {
            x = 3.0f + 34.0f * t;
            y = 12.0f;
        } else {
            // Takes over where the straight part stops: at t = 0.5 the angle is 0 and the radius
            // 8, which gives (20, 12), the line's own end. The radius then shrinks to 3.6 at t =
            // 1, rolling the curl inward.
            const float a = (t - 0.5f) * 2.0f * 5.2f;  // most of a turn and a half inward
            const float radius = 8.0f * (1.0f - 0.55f * (t - 0.5f) * 2.0f);
            x = 20.0f + radius * std::sin(a);
            y = 20.0f - radius * std::cos(a);
        }
        s.Dab(x, y, 1.7f, 1.0f, 0.6f + 0.4f * t);
    }
    r.Composite(s, 1.0f);
    return r;
}

// Numbers in braces become a JSON array, so this gives [low, high].
nlohmann::json Range(double low, double high) {
    return {low, high};
}

}  // namespace

void WriteBlowdryEffects(AssetWriter& out) {
    std::vector<engine::Color32> pixels(kCurlTexture * kCurlTexture);
    Blit(WindCurl(), pixels, kCurlTexture, 0, 0);
    out.Png("Particles/Textures/WindCurl.png", kCurlTexture, kCurlTexture, pixels);

    // Puffs that leave the nozzle small and spread as they reach the head.
    out.Json("Particles/BlowdryAir.particles",
             {{"duration", 1.0},
              {"loop", true},
              {"playOnAwake", false},
              {"emissionRate", 8},
              {"maxParticles", 40},
              {"startLifetime", Range(0.45, 0.6)},
              {"startSpeed", Range(1.6, 2.2)},
              {"startSize", Range(0.2, 0.3)},
              {"startColor", {1.0, 0.72, 0.42, 0.65}},
              {"direction", {0.0, 0.0, 1.0}},
              {"spreadAngle", 14},
              {"radius", 0.03},
              {"sizeOverLifetime", {0.5, 1.2, 1.8}},
              {"alphaOverLifetime", {0.0, 1.0, 0.7, 0.0}},
              {"texture", "Particles/Textures/SoftDot"}},
             2);
    // At 12 curls a second, living 0.55 seconds at most, about 7 are in the air at once, well
    // under the cap of 16.
    out.Json("Particles/BlowdryWind.particles",
             {{"duration", 1.0},
              {"loop", true},
              {"playOnAwake", false},
              {"emissionRate", 12},
              {"maxParticles", 16},
              {"startLifetime", Range(0.4, 0.55)},
              {"startSpeed", Range(1.8, 2.4)},
              {"startSize", Range(0.2, 0.28)},
              {"startColor", {0.5, 0.78, 1.0, 0.95}},
              {"direction", {0.0, 0.0, 1.0}},
              {"spreadAngle", 18},
              {"radius", 0.04},
              {"sizeOverLifetime", {0.7, 1.1}},
              {"alphaOverLifetime", {0.0, 1.0, 1.0, 0.0}},
              {"texture", "Particles/Textures/WindCurl"}},
             2);
}

std::vector<SceneNode> BlowdryParticleNodes() {
    std::vector<SceneNode> nodes;
    for (const auto& [object, effect] : {std::pair{"BlowdryParticle", "Particles/BlowdryAir"},
                                         std::pair{"BlowdryParticle2", "Particles/BlowdryWind"}}) {
        SceneNode node(object, {0.0f, 0.0f, 0.3f});
        node.Component("ParticleSystem", {{"effect", effect}});
        nodes.push_back(std::move(node));
    }
    return nodes;
}

}  // namespace assetgen
