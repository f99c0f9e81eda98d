// The towel: folded in three, soft and striped.
#include <cmath>

#include "tool_details.h"
#include "tool_finishes.h"
#include "tool_parts.h"

namespace assetgen {

std::vector<SceneNode> TowelParts(ToolModel& model) {
    const glm::vec3 terry = Rgb(255, 165, 120);
    const glm::vec3 stripe = Rgb(255, 250, 240);
    // Two white stripes near each end, as woven into a bath towel.
    const Paint cloth = [=](const glm::vec3& p, const glm::vec3& n) {
        const float x = std::abs(p.x);
        const bool white = (x > 0.125f && x < 0.15f) || (x > 0.165f && x < 0.175f);
        return Lit(white ? stripe : terry, n);
    };
    MeshData m;
    // Each fold a soft layer, lying a little askew on the one below.
    const glm::vec3 layers[] = {
        {0.0f, 0.03f, 0.0f}, {0.006f, 0.085f, 0.0f}, {-0.004f, 0.14f, 0.0f}};
    for (const glm::vec3& at : layers) {
        // Fully rounded folds, the middle of each layer a little puffed up.
        Surface fold = RoundedBox({0.42f, 0.058f, 0.2f}, 0.029f, 3, 0.014f);
        fold.Warp([](const glm::vec3& p) {
            const float puff = 1.0f + 0.18f * std::cos(3.14159265f * p.x / 0.42f);
            return glm::vec3(p.x, p.y * puff, p.z);
        });
        m.Append(Finished(fold.Transform(Placement(at)), cloth, RimOf(terry)));
    }
    return {model.Part("towel", m)};
}

}  // namespace assetgen
