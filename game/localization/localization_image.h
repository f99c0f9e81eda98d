#pragma once
// Shows the Chinese or the English picture on the Image of its object, whichever the
// language is; a language other than those two leaves the picture as it is.
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Texture;
}

namespace salon {

class LocalizationImage : public engine::Component {
  public:
    /// The language whose picture is shown; empty until the first frame.
    std::string key;
    std::shared_ptr<engine::Texture> zh;
    std::shared_ptr<engine::Texture> en;

    ENGINE_COMPONENT_NAME(LocalizationImage)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

  private:
    void Refresh();

    std::string zhPath_;
    std::string enPath_;
};

}  // namespace salon
