/*
 * Writes the home button's pictures and builds the two navigation objects of the salon. Both
 * button pictures share one placement, and the HomeButton component on their canvas finds them by
 * id.
 */
#include "salon_navigation.h"

#include "home_icon.h"
#include "ui_nodes.h"

namespace assetgen {

std::vector<SceneNode> BuildSalonNavigation(AssetWriter& out, int firstId) {
    WriteHomeIcons(out);
    // The button grows about its centre from a lower left pivot (HomeButton::scaleUp).
    UiPlace corner;
    corner.anchor = {0.0f, 1.0f};
    corner.pivot = {0.0f, 0.0f};
    corner.size = {104.0f, 104.0f};
    // The pivot is the lower edge, so the height is subtracted too: -22 - 104 = -126 leaves the
    // button's top 22 below the anchor.
    corner.position = {22.0f, -22.0f - corner.size.y};

    SceneNode canvas = CanvasNode("HomeCanvas", 10);
    SceneNode high = UiImage("HomeButtonHigh", corner, kHomeIconHigh);
    // This id and the next must match the Ref calls below and be unused elsewhere in the scene.
    high.id = firstId;
    SceneNode low = UiImage("HomeButtonLow", corner, kHomeIconLow);
    low.id = firstId + 1;
    canvas.Add(std::move(high));
    canvas.Add(std::move(low));
    canvas.Component("HomeButton", {{"homeButtonHigh", Ref(firstId, "Image")},
                                    {"homeButtonLow", Ref(firstId + 1, "Image")}});

    SceneNode navigation("Navigation");
    navigation.Component("AndroidBackButton");
    navigation.Component("AutoChangeState", {{"_changeStateNum", 1}});
    return {std::move(canvas), std::move(navigation)};
}

}  // namespace assetgen
