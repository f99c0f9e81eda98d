#pragma once
// The paged table of tools along the bottom of the salon, on the scene object "ToolsTable".
// Its pages are the ToolGroups below it, side by side along x, page 0 at the largest x. The
// table never moves them: it moves the camera holder to the page, and the view pans. A finger
// on the table surface or on an item drags the table; a quick flick turns one page, a slow drag
// goes to the nearest page. A finger on an item also picks it up.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/table_touch_target.h"

namespace engine {
class GameObject;
}

namespace salon {

class ToolGroup;
class ToolSounds;
class PhotoPageListener;

class ToolsTable : public engine::Component, public TableTouchTarget {
  public:
    /// Where the camera holder rests on a page: (page x, kRestingY, kRestingZ).
    static constexpr float kRestingY = 1.6f;
    static constexpr float kRestingZ = 2.3f;
    /// Horizontal finger travel, in pixels, before the table starts to follow the finger.
    static constexpr float kDragStartPixels = 20.0f;
    /// Share of the finger's movement the table follows beyond the first or last page.
    static constexpr float kRubberBand = 0.45f;
    /// A release after the table moved less than this (world units) changes nothing.
    static constexpr float kLeastDrag = 0.1f;
    /// A release sooner than this (seconds) after the finger landed is a flick.
    static constexpr float kFlickSeconds = 0.3f;
    /// How far a flick must have moved the table to turn the page.
    static constexpr float kFlickDistance = 0.05f;
    /// A slow drag counts the current page as this much further away than it is.
    static constexpr float kCurrentPageHandicap = 1.3f;
    /// Per frame, the pagination highlight covers this share of its way to the current dot.
    static constexpr float kPaginationGlide = 0.05f;
    /// Per frame, the camera holder first keeps this share of its position against the page's
    /// resting position, then closes kPageGlideRate · frame time of what is left.
    static constexpr float kPageGlideKeep = 0.93f;
    static constexpr float kPageGlideRate = 4.5f;
    /// Closer than this, the camera holder has arrived.
    static constexpr float kArrived = 0.001f;
    /// The page whose showing turns the photo booth's wallpaper on.
    static constexpr int kPhotoPage = 2;

    /// One dot per page, in page order; dots beyond the number of pages stay hidden.
    std::vector<engine::Ref<engine::GameObject>> paginationMarkers;
    /// The highlight that glides to the dot of the current page.
    engine::Ref<engine::GameObject> paginationMarker;
    /// Placed under the picked tool; hidden for tools that ask for it (the shower).
    engine::Ref<engine::GameObject> selectedToolMarker;
    /// Parent of the view's camera; moved along x to show a page.
    engine::Ref<engine::GameObject> cameraHolder;
    /// The photo-booth page, for ForceCameraPage.
    int cameraPage = 0;

    // Run-time state.
    std::vector<engine::Ref<engine::GameObject>> markers;
    /// The ToolSounds of "Sounds", found at start.
    engine::Ref<ToolSounds> toolSounds;
    /// The PhotoPageListener on "Wallpaper", found at start.
    engine::Ref<engine::Component> wallpaperManager;
    /// The pages in page order.
    std::vector<engine::Ref<ToolGroup>> toolGroups;
    /// A finger is on the table; the table does not glide meanwhile.
    bool isDragging = false;
    /// The camera holder's position when the finger landed.
    glm::vec3 startPosition{0.0f};
    /// The x of each page.
    std::vector<float> positions;
    /// Index into toolGroups; changes on release, by ForceCameraPage and at layout.
    int currentPage = 3;
    /// Horizontal finger travel of the current touch, in screen pixels.
    float distanceTraveled = 0.0f;

    /// Takes the finger when it lands on the table surface or on an item of a page (picking
    /// the item up), except on an instant-on tool: the customer gets that finger with the tool.
    bool shouldAcceptTouch(int fingerIndex, glm::vec2 fingerPos) override;
    /// The table follows the accepted finger once it has travelled kDragStartPixels.
    void onTouchMoved(int fingerIndex, glm::vec2 fingerPos) override;
    /// The release, or the hand-over to the customer (held 1 s then): settles on a page.
    void onTouchUp(int fingerIndex, glm::vec2 fingerPos, float timeHeldDown) override;
    /// Shows the photo-booth page at once; the tool in hand stays.
    void ForceCameraPage();

    /// The current page picks its item again; the marker goes under it.
    void SelectToolInActiveGroup();
    /// A slow drag: the nearest page, the current one handicapped.
    void GoToClosestPage();
    /// A flick: one page on in the direction the table moved, within the pages.
    void DetectSideSwipe();
    /// One frame of the highlight's glide toward the current page's dot.
    void PositionPagination();
    /// The marker under `toolHolder` (nothing for null).
    void PositionMarkerForTool(engine::GameObject* toolHolder);
    /// Where the camera holder rests on the current page.
    glm::vec3 currentPagePosition() const;

    ENGINE_COMPONENT_NAME(ToolsTable)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void LayOutPages();
    void GlideToCurrentPage();
    bool IsPage(int page) const;
    bool IsMarker(int page) const;
    PhotoPageListener* photoPageListener() const;

    bool _pickAgainAfterToolsStart = false;
};

}  // namespace salon
