#pragma once
// A photo frame of the start screen built in code: a box collider, a picture with a material
// of its own, and the CharacterPhoto of a customer.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/customer_choice.h"
#include "game/screens/character_photo.h"

namespace salon::testing {

inline engine::GameObject* MakePhotoFrame(const CustomerEntry& customer,
                                          glm::vec3 at = glm::vec3(0.0f)) {
    engine::GameObject* frame = engine::GameObject::Create("Frame" + std::string(customer.model));
    frame->transform()->SetLocalPosition(at);
    frame->AddComponent<engine::BoxCollider>()->size = {1.5f, 1.5f, 0.2f};
    engine::GameObject* picture = engine::GameObject::Create("Picture");
    picture->transform()->SetParent(frame->transform(), false);
    picture->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>());
    auto* photo = frame->AddComponent<CharacterPhoto>();
    photo->photo = picture;
    photo->model = customer.model;
    photo->haircut = customer.haircut;
    photo->haircutLow = photo->haircut + "_low";
    return frame;
}

/// The texture the frame's picture shows.
inline std::shared_ptr<engine::Texture> PictureOf(engine::GameObject* frame) {
    auto* photo = frame->GetComponent<CharacterPhoto>();
    return photo->photo->GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture;
}

}  // namespace salon::testing
