#pragma once
// Base of the user-interface elements that draw: a colour, whether pointer rays stop on it,
// and the quads it adds to the frame. Derived: Image, RawImage, Text.
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

class RectTransform;
class Texture;
class UiMesh;

class Graphic : public Component {
  public:
    Color color = Color::White();
    /// Pointer events stop on this element (the top-most one under the finger wins).
    bool raycastTarget = true;
    /// Multiplies `color` when drawn; buttons press through it so the authored colour stays.
    Color tint = Color::White();

    RectTransform* rectTransform() const;
    /// color x tint, as drawn.
    Color32 drawColor() const;
    /// Adds this element's quads in screen pixels.
    virtual void PopulateMesh(UiMesh& mesh) = 0;

    void Reflect(Archive& archive) override;

  protected:
    /// Adds a RectTransform when the object has none.
    void Awake() override;
    bool wantsUpdates() const override { return false; }
};

/// A texture field as scene files carry it: a resource path, loaded when read.
void ReflectTexture(Archive& archive, const char* name, std::string& path,
                    std::shared_ptr<Texture>& texture);

}  // namespace engine
