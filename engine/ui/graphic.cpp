/*
 * Gives drawing elements their common parts: a RectTransform to sit on, the colour they are drawn
 * with and the fields scene files carry.
 */
#include "engine/ui/graphic.h"

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Color32 Graphic::drawColor() const {
    return Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a)
        .ToColor32();
}

void Graphic::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

// The tint is left out, so a passing effect never reaches a scene file.
void Graphic::Reflect(Archive& a) {
    a.Field("color", color);
    a.Field("raycastTarget", raycastTarget);
}

void ReflectTexture(Archive& a, const char* name, std::string& path,
                    std::shared_ptr<Texture>& texture) {
    a.Field(name, path);
    // An empty path clears the texture; writing stores only the path.
    if (a.isReading()) texture = path.empty() ? nullptr : Resources::Load<Texture>(path);
}

}  // namespace engine
