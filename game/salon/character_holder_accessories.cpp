// Where a decoration let go over the customer attaches: the nearest strand, or one of the
// character's areas (face, hats, neck) that the item overlaps.
#include <array>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "game/accessories/accessory.h"
#include "game/hair/hair.h"
#include "game/salon/character_holder.h"

namespace salon {

namespace {
constexpr float kSnapReach = 0.1f;         // strand-space distance from a ribbon point
// Added to the measured distance: a back strand 0.05 away counts as 0.07 and loses to a front
// strand at 0.06. It also shortens the reach of back hair to 0.08.
constexpr float kBackHairPenalty = 0.02f;  // a strand in front wins a near tie
constexpr int kCornersInside = 2;
}  // namespace

bool CharacterHolder::DropAccessory(engine::GameObject* accessory) {
    Accessory* item = accessory ? accessory->GetComponent<Accessory>() : nullptr;
    if (!item || hairCount == 0) return false;
    const glm::vec3 q = accessory->transform()->position();
    float best = kSnapReach;
    Hair* nearest = nullptr;
    for (Hair* hair : hairs) {
        const CustomLineRenderer* ribbon = hair->customLineRenderer.get();
        if (!ribbon) continue;
        // The drop position is brought into the strand's own space and loses its z, so depth plays
        // no part in the distance.
        const glm::vec2 local(hair->transform()->InverseTransformPoint(q));
        for (const CustomLineVertex& point : ribbon->m_Points) {
            const float d = glm::distance(glm::vec2(point.position), local) +
                            (hair->isBackHair ? kBackHairPenalty : 0.0f);
            if (d < best) {
                best = d;
                nearest = hair;
            }
        }
    }
    if (!nearest) return false;
    // A front strand takes the item at once. For a back strand the areas are tried first, and the
    // strand gets the item only if DropHat finds none. The item is attached in both cases, so the
    // result is true.
    if (!nearest->isBackHair || !DropHat(accessory)) item->InstallInHair(nearest);
    return true;
}

bool CharacterHolder::DropHat(engine::GameObject* hat) {
    Accessory* item = hat ? hat->GetComponent<Accessory>() : nullptr;
    if (!item) return false;
    std::vector<engine::GameObject*> targets;
    // The order is a priority: the first area that matches takes the item, so the face comes
    // before the hats area and the neck. An area missing from the scene is left out.
    for (const char* name : {"FaceCollider", "HatsCollider", "NeckCollider"}) {
        if (item->isHat && std::string_view(name) == "FaceCollider") continue;
        if (engine::GameObject* target = engine::GameObject::Find(name)) targets.push_back(target);
    }
    const std::array<glm::vec3, 4> corners = getCornersForObject(hat);
    for (engine::GameObject* target : targets) {
        const engine::Collider* collider = target->GetComponent<engine::Collider>();
        if (!collider) continue;
        int inside = 0;
        // Tries each pair of corners in both directions, diagonals included, which makes up to 12
        // rays for an area.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            for (std::size_t j = 0; j < corners.size(); ++j) {
                if (i == j) continue;
                engine::RaycastHit hit;
                const engine::Ray edge(corners[i], corners[j] - corners[i]);
                if (collider->Raycast(edge, glm::distance(corners[i], corners[j]), hit)) {
                    item->InstallInTarget(target);
                    return true;
                }
            }
            // Covers an item lying within the area, whose edges may cross no surface. One corner
            // alone is not enough.
            if (collider->bounds().Contains(corners[i])) ++inside;
        }
        if (inside >= kCornersInside) {
            item->InstallInTarget(target);
            return true;
        }
    }
    return false;
}

std::array<glm::vec3, 4> CharacterHolder::getCornersForObject(engine::GameObject* g) {
    engine::Transform* t = g->transform();
    // Taken before the rotation is reset, so the corners come out where the turned object really
    // is.
    const glm::mat4 toWorld = t->localToWorldMatrix();
    const glm::quat rotation = t->rotation();
    t->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    glm::vec3 e(0.0f), c(0.0f);
    // World bounds are aligned to the axes and grow when an object is turned, so they are read
    // with the rotation removed. Dividing by the scale gives local half sizes: 0.6 at scale 2
    // becomes 0.3, and the matrix scales it up again. Without a collider all four corners fall on
    // the object's position.
    if (const auto* collider = g->GetComponent<engine::Collider>())
        e = collider->bounds().extents / t->localScale();
    if (const auto* box = g->GetComponent<engine::BoxCollider>()) c = box->center;
    const std::array<glm::vec3, 4> local = {
        glm::vec3(c.x - e.x, c.y + e.y, 0.0f), glm::vec3(c.x + e.x, c.y + e.y, 0.0f),
        glm::vec3(c.x - e.x, c.y - e.y, 0.0f), glm::vec3(c.x + e.x, c.y - e.y, 0.0f)};
    std::array<glm::vec3, 4> corners{};
    for (std::size_t i = 0; i < local.size(); ++i)
        corners[i] = glm::vec3(toWorld * glm::vec4(local[i], 1.0f));
    // The rotation was changed only for the measurement and has to be put back before returning.
    t->SetRotation(rotation);
    return corners;
}

}  // namespace salon
