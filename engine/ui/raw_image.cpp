/*
 * Draws the part of a texture chosen by uvRect as one quad over the element's whole rectangle,
 * without keeping proportions.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    texturePath_ = texture_ ? texture_->name : std::string();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // With the anchors together the parent's size adds nothing, so sizeDelta alone is the
    // element's size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(
        {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
}

void RawImage::PopulateMesh(UiMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    // uvRect holds a corner and a size: {0.5, 0, 0.5, 1} runs from (0.5, 0) to (1, 1), the
    // texture's right half.
    glm::vec2 uvMin(uvRect.x, uvRect.y);
    mesh.AddRect(texture_, transform()->localToWorldMatrix(), rt->rect(), uvMin,
                 uvMin + glm::vec2(uvRect.z, uvRect.w), drawColor());
}

void RawImage::Reflect(Archive& a) {
    Graphic::Reflect(a);
    ReflectTexture(a, "texture", texturePath_, texture_);
    a.Field("uvRect", uvRect);
}

}  // namespace engine
