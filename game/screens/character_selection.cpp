/*
 * Runs a row of photos that follows the finger and otherwise glides to the current page. Start
 * lays out the children and subscribes the three finger handlers; these move the photos, set
 * currentPage and, on a tap, start the spin that ends in LoadLevel. Update rescales the photos and
 * glides them while isDragging is false. The handlers and Update share photos, currentPage and
 * isDragging, and an index into photos is also a page number.
 */
#include "game/screens/character_selection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace salon {

namespace {
constexpr const char* kInstanceScene = "CharacterInstanceTest";
// A swipe must travel more than this many pixels to turn a page.
constexpr float kSwipeDistance = 0.05f;
// Photos this far from the middle or more are never the nearest.
constexpr float kFarAway = 99.0f;
constexpr float kGlideKeep = 0.95f;
constexpr float kGlideTowards = 0.05f;
}  // namespace

// Double size at the middle, 1.4 one spacing away (2 - 0.25 * 2.4), and held at 0.1 from 7.6 on,
// so a far photo never gets a zero or negative scale.
float CharacterSelection::ScaleForDistance(float distance) {
    return std::max(0.1f, 2.0f - 0.25f * distance);
}

void CharacterSelection::Start() {
    photos.clear();
    for (engine::Transform* child : transform()->children()) {
        const int index = static_cast<int>(photos.size());
        glm::vec3 position = child->position();
        // World x becomes 0, 2.4, 4.8 and so on, while y and z stay as they were.
        position.x = kPhotoSpacing * static_cast<float>(index);
        child->SetPosition(position);
        photos.emplace_back(child->gameObject());
    }
    // The row is already laid out here, so without input the photos still scale and glide.
    engine::Input* inputModule = engine::Input::Current();
    if (!inputModule) {
        engine::Log::Warning("CharacterSelection: no input to listen to");
        return;
    }
    engine::Input& input = *inputModule;
    Listen(input.fingerDown, [this](int finger, glm::vec2 pos) { OnFingerDown(finger, pos); });
    Listen(input.fingerMove, [this](int finger, glm::vec2 pos) { OnFingerMove(finger, pos); });
    Listen(input.fingerUp,
           [this](int finger, glm::vec2 pos, float held) { OnFingerUp(finger, pos, held); });
}

void CharacterSelection::OnFingerDown(int fingerIndex, glm::vec2 fingerPos) {
    startPosition = fingerPos;
    isDragging = true;
}

void CharacterSelection::OnFingerMove(int fingerIndex, glm::vec2 fingerPos) {
    engine::Camera* camera = engine::Camera::main();
    engine::Input* input = engine::Input::Current();
    if (!camera || !input) return;
    const float depth = camera->transform()->position().z;
    const glm::vec2 previous = input->GetFingerPreviousPosition(fingerIndex);
    // Both points are converted at the same depth, so their difference is the finger's step in
    // world units. The photos all get this same step, which keeps their spacing.
    const float dx = camera->ScreenToWorldPoint({fingerPos, depth}).x -
                     camera->ScreenToWorldPoint({previous, depth}).x;
    for (const auto& photo : photos) {
        if (!photo) continue;
        glm::vec3 position = photo->transform()->position();
        position.x += dx;
        photo->transform()->SetPosition(position);
    }
}

void CharacterSelection::OnFingerUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown) {
    isDragging = false;
    if (timeHeldDown < kSwipeTime) {
        const float d = startPosition.x - fingerPos.x;
        if (d > kSwipeDistance) --currentPage;
        if (d < -kSwipeDistance) ++currentPage;
        // The clamp also brings a page of -1, which ClosestPage can leave behind, back into range.
        currentPage = std::clamp(currentPage, 0, kLastPage);
    } else {
        currentPage = ClosestPage();
    }
    // The page is settled before this test, so a tap spins the photo of the page just set. The ray
    // only has to hit something; which object it hit is not read.
    if (glm::distance(fingerPos, startPosition) >= kTapDistance) return;
    engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    if (camera && engine::Physics::Raycast(camera->ScreenPointToRay({fingerPos, 0.0f}), hit))
        SpinPhotoOfPage();
}

int CharacterSelection::ClosestPage() const {
    // Stays -1 when no photo is near enough, which leaves the row without a page to glide to.
    int closest = -1;
    float closestDistance = kFarAway;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (!photos[i]) continue;
        const float distance = std::abs(photos[i]->transform()->position().x);
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = static_cast<int>(i);
        }
    }
    return closest;
}

engine::GameObject* CharacterSelection::PhotoOfPage() const {
    // The page can be -1, or past the end when the carousel has fewer than four children.
    if (currentPage < 0 || currentPage >= static_cast<int>(photos.size())) return nullptr;
    return photos[static_cast<std::size_t>(currentPage)].get();
}

void CharacterSelection::SpinPhotoOfPage() {
    engine::GameObject* photo = PhotoOfPage();
    if (!photo) return;
    // The scene loads from the tween's completion, so the spin plays out first.
    engine::Tween::RotateBy(photo, {0.0f, 0.0f, 1.0f},
                            {.time = 1.0f,
                             .easeType = engine::EaseType::EaseOutExpo,
                             .isLocal = true,
                             .onComplete = [this] { LoadLevel(); }});
}

void CharacterSelection::LoadLevel() {
    engine::SceneManager::Current().LoadScene(kInstanceScene);
}

void CharacterSelection::Update() {
    ScalePhotos();
    if (!isDragging) GlideTowardsPage();
}

void CharacterSelection::ScalePhotos() {
    const glm::vec2 centre(transform()->position());
    for (const auto& photo : photos) {
        if (!photo) continue;
        engine::Transform* t = photo->transform();
        const float scale = ScaleForDistance(glm::distance(centre, glm::vec2(t->position())));
        t->SetLocalScale({scale, scale, t->localScale().z});
    }
}

void CharacterSelection::GlideTowardsPage() {
    const engine::GameObject* page = PhotoOfPage();
    if (!page) return;
    // Read once before the loop, because the loop moves this photo too.
    const float p = page->transform()->position().x;
    for (const auto& photo : photos) {
        if (!photo) continue;
        glm::vec3 position = photo->transform()->position();
        // This works out to x - 0.05 * p: the whole row shifts by a twentieth of the page photo's
        // x. With p = 2.4 each photo moves by 0.12 and the page's own lands at 2.28, so the steps
        // shrink as it nears 0.
        position.x = kGlideKeep * position.x + kGlideTowards * (position.x - p);
        photo->transform()->SetPosition(position);
    }
}

void CharacterSelection::Reflect(engine::Archive& a) {
    a.Field("currentPage", currentPage);
    a.Field("isDragging", isDragging);
    a.Field("startPosition", startPosition);
}

}  // namespace salon
