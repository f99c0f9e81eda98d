/*
 * Loads one texture for each listed path when the component is read, then in Start looks for the
 * system's language name in the list and shows the texture at the same index. Lists that are empty
 * or of different lengths leave the RawImage as it is, without even the default.
 */
#include "game/localization/localized_gui_texture.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "game/localization/system_language.h"

namespace salon {

bool LocalizedGUITexture::correctParameters() const {
    return !languages.empty() && languages.size() == textures.size();
}

void LocalizedGUITexture::Reflect(engine::Archive& a) {
    a.Field("languages", languages);
    a.Field("textures", texturePaths_);
    if (a.isReading()) {
        textures.clear();
        // An empty path adds a null entry instead of being skipped, so later textures keep the
        // index of their language.
        for (const std::string& path : texturePaths_)
            textures.push_back(path.empty() ? nullptr
                                            : engine::Resources::Load<engine::Texture>(path));
    }
    engine::ReflectTexture(a, "defaultTexture", defaultTexturePath_, defaultTexture);
}

void LocalizedGUITexture::Start() {
    if (!correctParameters()) return;
    engine::RawImage* image = GetComponent<engine::RawImage>();
    if (!image) return;
    const auto match = std::find(languages.begin(), languages.end(), SystemLanguage());
    if (match == languages.end()) {
        image->SetTexture(defaultTexture);
        return;
    }
    // With English and French listed, a French system gives index 1; the length check above keeps
    // the index in range.
    image->SetTexture(textures[static_cast<std::size_t>(match - languages.begin())]);
    image->SetNativeSize();
}

}  // namespace salon
