/*
 * Lays a decoration's shadow flat beneath it and passes the item's authoring data through an
 * archive.
 */
#include "game/accessories/accessory_holder.h"

#include "engine/core/archive.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace salon {

void AccessoryHolder::resetShadow() {
    engine::GameObject* shadow = accessoryShadow.get();
    if (!shadow) return;
    if (auto* renderer = shadow->GetComponent<engine::MeshRenderer>())
        renderer->material()->color = engine::Color::White();
    const glm::vec3 item = transform()->localPosition();
    // Only x and z come from the item; the fixed height of 0.001 keeps the shadow at table level
    // however high the item sits. Both positions are local, so they line up when the two objects
    // share a parent space.
    shadow->transform()->SetLocalPosition({item.x, 0.001f, item.z});
    shadow->transform()->SetLocalScale({shadowScale, 1.0f, shadowScale * 0.2f});
}

void AccessoryHolder::Reflect(engine::Archive& a) {
    a.Field("accessoryName", accessoryName);
    a.Field("isHat", isHat);
    a.Field("isGlasses", isGlasses);
    a.Field("shadowScale", shadowScale);
    a.Field("accessoryShadow", accessoryShadow);
    a.Field("maxAccessoryScale", maxAccessoryScale);
    a.Field("minAccessoryScale", minAccessoryScale);
}

}  // namespace salon
