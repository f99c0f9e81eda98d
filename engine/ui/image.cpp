/*
 * Draws a texture or plain colour as one quad over the element's rectangle, first shrinking that
 * rectangle when the texture's proportions are to be kept.
 */
#include "engine/ui/image.h"

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {
namespace {

// The largest rectangle of the texture's proportions inside `r`, its slack shared out as the
// pivot says.
Rect FitAspect(const Rect& r, const Texture& texture, glm::vec2 pivot) {
    // Returning early here avoids dividing by a zero height.
    if (texture.width() <= 0 || texture.height() <= 0 || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    float aspect = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
    glm::vec2 size = r.size();
    // A square texture in a 100 x 50 rectangle: 2 > 1, so the width becomes 50, and a pivot of 0.5
    // puts 25 of the 50 spare units on the left.
    if (size.x / size.y > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    glm::vec2 lo = r.min() + (r.size() - size) * pivot;
    return {lo.x, lo.y, size.x, size.y};
}

}  // namespace

void Image::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    // Reflect writes this path, so it has to follow the texture.
    texturePath_ = texture_ ? texture_->name : std::string();
}

void Image::PopulateMesh(UiMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (preserveAspect && texture_) r = FitAspect(r, *texture_, rt->pivot());
    mesh.AddRect(texture_, transform()->localToWorldMatrix(), r, {0.0f, 0.0f}, {1.0f, 1.0f},
                 drawColor());
}

void Image::Reflect(Archive& a) {
    Graphic::Reflect(a);
    ReflectTexture(a, "texture", texturePath_, texture_);
    a.Field("preserveAspect", preserveAspect);
}

}  // namespace engine
