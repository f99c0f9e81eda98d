#pragma once
// The touchable props of the start screen: the big round play button, the round back button
// under the photo wall, the framed photos the customers are rendered into, and the pictures
// of the 2D home button.
#include <string>

#include "asset_writer.h"
#include "scene_node.h"

namespace assetgen {

/// What the props share, written once: the buttons' clips, the photos' material and quad,
/// and the home button's pictures.
void WriteStartScreenProps(AssetWriter& out);
/// The Animation component of a 3D button of the start screen: "button_highlighted",
/// "button_normal" and "button_select".
nlohmann::json StartScreenButtonAnimation();

/// A fat round candy button with a play triangle, pulsing gently to ask for a tap; with its
/// collider and button clips. Its component is the caller's.
SceneNode BuildPlayButton(AssetWriter& out, glm::vec3 at);
/// A smaller round button with an arrow pointing back to the title.
SceneNode BuildBackButton(AssetWriter& out, glm::vec3 at);

/// One framed photo on the wall: a coloured frame with a pin and a sticker, a collider, and
/// a child "Picture" whose material receives the customer's render. `index` picks colour,
/// tilt and sticker; `pictureId` is given to the picture object.
SceneNode BuildPhotoFrame(AssetWriter& out, int index, glm::vec3 at, int pictureId);

/// The home button's pictures, large and small screens.
inline constexpr const char* kHomeButtonHigh = "StartScreen/Textures/HomeButtonHigh";
inline constexpr const char* kHomeButtonLow = "StartScreen/Textures/HomeButtonLow";

}  // namespace assetgen
