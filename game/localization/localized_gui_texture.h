#pragma once
// Picks the picture of its RawImage once, before its first frame, by the system's language (its
// English name, system_language.h): the texture at the index of the first matching entry
// of `languages`, shown at its own pixel size; with no match, `defaultTexture` at the size
// the element has. An older way than LocalizationImage, which follows the game's language.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Texture;
}

namespace salon {

class LocalizedGUITexture : public engine::Component {
  public:
    std::vector<std::string> languages;
    /// One per entry of `languages`, in the same order.
    std::vector<std::shared_ptr<engine::Texture>> textures;
    std::shared_ptr<engine::Texture> defaultTexture;

    /// `languages` is not empty and has a texture for each entry.
    bool correctParameters() const;

    ENGINE_COMPONENT_NAME(LocalizedGUITexture)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;

  private:
    std::vector<std::string> texturePaths_;
    std::string defaultTexturePath_;
};

}  // namespace salon
