/*
 * Moves the camera holder from page to page and keeps the pagination highlight and the picked tool
 * in step with currentPage. LayOutPages fills toolGroups and positions in the same order, so one
 * index means the same page in both. A touch runs through shouldAcceptTouch, onTouchMoved and
 * onTouchUp: the first notes startPosition, the second moves the holder, the third compares the
 * two and settles currentPage. Update then glides the holder there, but not while isDragging is
 * set.
 */
#include "game/table/tools_table.h"

#include <algorithm>
#include <cmath>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/table/photo_page_listener.h"
#include "game/table/tool_group.h"
#include "game/tools/tool.h"
#include "game/tools/tool_sounds.h"

namespace salon {

namespace {
// A missing main camera counts as a miss; `hit` means something only when this returns true.
bool RayUnderFinger(glm::vec2 fingerPos, engine::RaycastHit& hit) {
    engine::Camera* camera = engine::Camera::main();
    return camera && engine::Physics::Raycast(camera->ScreenPointToRay({fingerPos, 0.0f}), hit);
}

// The cast gives the Component that wallpaperManager can hold; photoPageListener() casts it back.
// A missing object or listener gives null.
engine::Component* PhotoPageListenerOn(const char* objectName) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    return dynamic_cast<engine::Component*>(go ? go->GetComponent<PhotoPageListener>() : nullptr);
}
}  // namespace

void ToolsTable::Start() {
    engine::GameObject* sounds = engine::GameObject::Find("Sounds");
    toolSounds = sounds ? sounds->GetComponent<ToolSounds>() : nullptr;
    wallpaperManager = PhotoPageListenerOn("Wallpaper");
    if (!cameraHolder)
        engine::Log::Warning("ToolsTable: no cameraHolder; the pages cannot be shown");
    LayOutPages();
    // Tools start after the table that holds them, and each starts put back; the page's
    // pick is shown again once they have.
    _pickAgainAfterToolsStart = true;
}

void ToolsTable::LayOutPages() {
    for (const auto& dot : paginationMarkers)
        if (dot) dot->SetActive(false);
    // This loop takes inactive pages too. The search after it does not ask for them, so the pages
    // are shown first.
    for (ToolGroup* page : gameObject()->GetComponentsInChildren<ToolGroup>(true))
        page->LayOutPage();

    std::vector<ToolGroup*> pages = gameObject()->GetComponentsInChildren<ToolGroup>();
    std::stable_sort(pages.begin(), pages.end(), [](const ToolGroup* a, const ToolGroup* b) {
        // Largest first, which makes positions.front() the upper end of the table and
        // positions.back() the lower one in onTouchMoved. Pages with equal values keep the order
        // they were found in.
        return a->cameraPosition > b->cameraPosition;
    });
    toolGroups.assign(pages.begin(), pages.end());
    positions.assign(pages.size(), 0.0f);
    markers = paginationMarkers;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i]->groupIndex = static_cast<int>(i);
        positions[i] = pages[i]->transform()->localPosition().x;
        if (i < markers.size() && markers[i]) markers[i]->SetActive(true);
    }

    // The holder's place in the scene decides the first page. The stored currentPage matters only
    // through its handicap, or when there is no holder.
    GoToClosestPage();
    // The highlight is put on its dot at once here; PositionPagination alone would let it glide in
    // from wherever the scene left it.
    if (paginationMarker && IsMarker(currentPage)) {
        glm::vec3 at = paginationMarker->transform()->position();
        at.x = markers[currentPage]->transform()->position().x;
        paginationMarker->transform()->SetPosition(at);
    }
    SelectToolInActiveGroup();
}

void ToolsTable::Update() {
    if (_pickAgainAfterToolsStart) {
        _pickAgainAfterToolsStart = false;
        SelectToolInActiveGroup();
    }
    PositionPagination();
    // For an index that is no page currentPagePosition answers x = 0, and without the IsPage test
    // the holder would glide there.
    if (isDragging || !IsPage(currentPage)) return;
    GlideToCurrentPage();
}

void ToolsTable::GlideToCurrentPage() {
    if (!cameraHolder) return;
    engine::Transform* holder = cameraHolder->transform();
    const glm::vec3 position = holder->position();
    const glm::vec3 target = currentPagePosition();
    if (glm::distance(position, target) <= kArrived) return;
    // At 60 frames a second, a holder 1.0 away is 0.93 away after this step; the next closes 4.5 /
    // 60 = 0.075 of that, which leaves about 0.86. The clamp keeps a frame longer than about 0.22
    // s from carrying the holder past the page.
    const glm::vec3 kept = kPageGlideKeep * position + (1.0f - kPageGlideKeep) * target;
    const float dt = engine::Time::Current().deltaTime();
    holder->SetPosition(glm::mix(kept, target, std::clamp(kPageGlideRate * dt, 0.0f, 1.0f)));
}

void ToolsTable::PositionPagination() {
    if (!paginationMarker || !IsMarker(currentPage)) return;
    glm::vec3 at = paginationMarker->transform()->position();
    const float dotX = markers[currentPage]->transform()->position().x;
    at.x = kPaginationGlide * dotX + (1.0f - kPaginationGlide) * at.x;
    paginationMarker->transform()->SetPosition(at);
}

bool ToolsTable::shouldAcceptTouch(int, glm::vec2 fingerPos) {
    engine::RaycastHit hit;
    if (!RayUnderFinger(fingerPos, hit)) return false;
    // Noted before it is known what was hit, since onTouchUp measures the drag of any accepted
    // finger from here.
    if (cameraHolder) startPosition = cameraHolder->transform()->position();
    if (hit.collider->gameObject()->CompareTag("ToolsTable")) {
        isDragging = true;
        return true;
    }
    for (const auto& page : toolGroups) {
        if (!page) continue;
        engine::GameObject* item = page->ToolWithCollider(hit);
        if (!item) continue;
        // The finger may drag the table by such an item, but there is no sound and the marker
        // stays where it is.
        if (page->IsInactiveTool(item)) {
            isDragging = true;
            return true;
        }
        // On a page of tools, ToolWithCollider has already made the pick; the sound and the marker
        // are what is left to do.
        if (toolSounds) toolSounds->DidSelectTool();
        PositionMarkerForTool(item);
        // Not taken: the customer gets the finger at once, with the tool in hand.
        const Tool* tool = item->GetComponent<Tool>();
        if (tool && tool->InstantOn) return false;
        isDragging = true;
        return true;
    }
    return false;
}

void ToolsTable::onTouchMoved(int fingerIndex, glm::vec2) {
    engine::Input* input = engine::Input::Current();
    if (!input || !cameraHolder || positions.empty()) return;
    const glm::vec2 previous = input->GetFingerPreviousPosition(fingerIndex);
    const glm::vec2 current = input->GetFingerPosition(fingerIndex);
    // Steps add up whatever their direction: 12 pixels right and 9 back left make 21, enough to
    // start the drag.
    distanceTraveled += std::abs(previous.x - current.x);
    // Small wobbles of a finger that picks a tool do not move the table.
    if (distanceTraveled < kDragStartPixels) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;

    engine::Transform* holder = cameraHolder->transform();
    glm::vec3 position = holder->position();
    // Previous minus current, so the holder moves against the finger and the pages appear to move
    // with it.
    float dx = camera->ScreenToWorldPoint({previous, position.z}).x -
               camera->ScreenToWorldPoint({current, position.z}).x;
    const float moved = position.x + dx;
    // The full step decides, and then all of it is shortened: with the first page at 4.0, a step
    // of 0.2 from 3.9 would reach 4.1, so it becomes 0.09 and ends at 3.99.
    if (moved > positions.front() || moved < positions.back()) dx *= kRubberBand;
    position.x += dx;
    holder->SetPosition(position);
}

void ToolsTable::onTouchUp(int, glm::vec2, float timeHeldDown) {
    // Cleared before the early returns, so that after a touch that turns no page the table can
    // glide again and the next touch counts its travel from zero.
    isDragging = false;
    distanceTraveled = 0.0f;
    if (!cameraHolder) return;
    if (glm::distance(startPosition, cameraHolder->transform()->position()) < kLeastDrag) return;
    const int oldPage = currentPage;
    if (timeHeldDown < kFlickSeconds)
        DetectSideSwipe();
    else
        GoToClosestPage();
    if (currentPage == oldPage) return;
    SelectToolInActiveGroup();
    if (PhotoPageListener* listener = photoPageListener())
        listener->isOnPhotoPage(currentPage == kPhotoPage);
}

void ToolsTable::DetectSideSwipe() {
    // With no pages the clamp below would get an upper bound of -1, under its lower bound, which
    // std::clamp does not allow.
    if (!cameraHolder || toolGroups.empty()) return;
    // Page x falls as the index rises: a holder moved from 4.0 to 3.8 gives 0.2 and turns to the
    // next higher index.
    const float dx = startPosition.x - cameraHolder->transform()->position().x;
    if (dx > kFlickDistance)
        currentPage += 1;
    else if (dx < -kFlickDistance)
        currentPage -= 1;
    currentPage = std::clamp(currentPage, 0, static_cast<int>(toolGroups.size()) - 1);
}

void ToolsTable::GoToClosestPage() {
    if (!cameraHolder) return;
    const float x = cameraHolder->transform()->position().x;
    // Also a limit: a page 99 or more away is not chosen, and if none is nearer currentPage stays.
    float best = 99.0f;
    int page = -1;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        float d = std::abs(x - positions[i]);
        // With pages 4 apart, a holder dragged 1 off the current page compares 1 + 1.3 = 2.3 with
        // 3 and stays; at 1.5 it compares 2.8 with 2.5 and turns. The change comes past 1.35
        // instead of halfway.
        if (static_cast<int>(i) == currentPage) d += kCurrentPageHandicap;
        if (d < best) {
            page = static_cast<int>(i);
            best = d;
        }
    }
    if (page >= 0) currentPage = page;
}

void ToolsTable::ForceCameraPage() {
    currentPage = cameraPage;
    if (!cameraHolder || !IsPage(currentPage)) return;
    // With startPosition moved along, a finger released right after this shows no drag and
    // onTouchUp keeps the page.
    startPosition = currentPagePosition();
    cameraHolder->transform()->SetPosition(startPosition);
}

void ToolsTable::SelectToolInActiveGroup() {
    for (const auto& page : toolGroups) {
        if (!page || page->groupIndex != currentPage) continue;
        // Comes before currentToolHolder(), because a page of tools without a pick chooses its
        // default here.
        page->DidSelectGroup();
        PositionMarkerForTool(page->currentToolHolder());
        return;
    }
}

void ToolsTable::PositionMarkerForTool(engine::GameObject* toolHolder) {
    if (!toolHolder || !selectedToolMarker) return;
    const Tool* tool = toolHolder->GetComponent<Tool>();
    selectedToolMarker->SetActive(!(tool && tool->hideToolMarker));
    const glm::vec3 under = toolHolder->transform()->position();
    engine::Transform* marker = selectedToolMarker->transform();
    // The marker keeps its own height and is moved even while hidden.
    marker->SetPosition({under.x, marker->position().y, under.z});
}

glm::vec3 ToolsTable::currentPagePosition() const {
    const float x = IsPage(currentPage) ? positions[currentPage] : 0.0f;
    return {x, kRestingY, kRestingZ};
}

bool ToolsTable::IsPage(int page) const {
    return page >= 0 && page < static_cast<int>(positions.size());
}

bool ToolsTable::IsMarker(int page) const {
    return page >= 0 && page < static_cast<int>(markers.size()) && markers[page];
}

PhotoPageListener* ToolsTable::photoPageListener() const {
    return dynamic_cast<PhotoPageListener*>(wallpaperManager.get());
}

void ToolsTable::Reflect(engine::Archive& a) {
    a.Field("paginationMarkers", paginationMarkers);
    a.Field("paginationMarker", paginationMarker);
    a.Field("selectedToolMarker", selectedToolMarker);
    a.Field("cameraHolder", cameraHolder);
    a.Field("cameraPage", cameraPage);
    a.Field("currentPage", currentPage);
    a.Field("positions", positions);
    // A drag belongs to a finger of this run; one read from a file would never end.
    if (a.isReading()) return;
    a.Field("isDragging", isDragging);
    a.Field("distanceTraveled", distanceTraveled);
}

}  // namespace salon
