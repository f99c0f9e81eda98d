// The camera of the photo page: a chunky toy camera with a big lens.
#include "tool_details.h"
#include "tool_finishes.h"
#include "tool_parts.h"

namespace assetgen {

std::vector<SceneNode> CameraParts(ToolModel& model) {
    const glm::vec3 body = Rgb(255, 200, 60);
    const glm::vec3 cream = Rgb(255, 246, 225);
    const glm::vec3 dark = Rgb(70, 70, 90);
    // A two-tone body: cream on top, sunny yellow below.
    const Paint twoTone =
        Zoned([](const glm::vec3& p) { return p.y > 0.045f; }, Plastic(cream), Plastic(body));
    MeshData m =
        Finished(RoundedBox({0.38f, 0.24f, 0.15f}, 0.045f, 4, 0.02f), twoTone, RimOf(body));
    m.Translate({0.0f, 0.135f, 0.0f});
    m.Append(PlasticPart(
        RoundedBox({0.13f, 0.06f, 0.11f}, 0.02f).Transform(Placement({-0.02f, 0.27f, 0.0f})),
        cream));
    m.Append(
        PlasticPart(Lathe(Rounded({{0.0f, 0.0f}, {0.022f, 0.0f}, {0.022f, 0.022f}, {0.0f, 0.022f}},
                                  0.007f, false),
                          20)
                        .Transform(Placement({0.12f, 0.25f, 0.0f})),
                    Rgb(250, 80, 90)));
    // The flash: a white box with a pale yellow window.
    m.Append(PlasticPart(
        RoundedBox({0.075f, 0.045f, 0.05f}, 0.012f).Transform(Placement({-0.125f, 0.27f, 0.015f})),
        Rgb(250, 250, 255)));
    m.Append(PlasticPart(Slab(RoundedRectOutline({0.055f, 0.027f}, 0.008f), 0.006f, 0.002f)
                             .Transform(Placement({-0.125f, 0.27f, 0.043f})),
                         Rgb(255, 245, 170)));
    // The lens, coming out towards the viewer: barrel, chrome ring, blue glass with a glint.
    const glm::mat4 lens = Placement({0.025f, 0.125f, 0.072f}, {90.0f, 0.0f, 0.0f});
    m.Append(PlasticPart(
        Lathe(
            Rounded({{0.0f, 0.0f}, {0.088f, 0.0f}, {0.085f, 0.045f}, {0.0f, 0.045f}}, 0.01f, false),
            40)
            .Transform(lens),
        dark));
    m.Append(
        ChromePart(Lathe(Rounded({{0.0f, 0.04f}, {0.08f, 0.04f}, {0.078f, 0.058f}, {0.0f, 0.058f}},
                                 0.006f, false),
                         40)
                       .Transform(lens)));
    m.Append(Finished(Ball({0.0f, 0.055f, 0.0f}, {0.062f, 0.025f, 0.062f}, 32).Transform(lens),
                      Plastic(Rgb(50, 90, 180), 1.0f), Rgb(20, 30, 70)));
    m.Append(Painted(Ball({0.0f, 0.0f, 0.0f}, {0.016f, 0.011f, 0.004f}, 12)
                         .Transform(Placement({0.0f, 0.147f, 0.152f}, {0, 0, 30})),
                     Unshaded(glm::vec3(1.0f))));
    return {model.Part("camera", m)};
}

}  // namespace assetgen
