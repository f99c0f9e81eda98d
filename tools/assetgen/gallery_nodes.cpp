#include "gallery_nodes.h"

#include <string>

#include "gallery_art.h"
#include "ui_nodes.h"

namespace assetgen {
namespace {

// Above the start screen's own canvas, under the grown-up gate's.
constexpr int kGallerySortOrder = 50;
// Ids of the objects the panel refers to; clear of the start screen's own.
constexpr int kOpenButtonId = 600;
constexpr int kPanelId = 601;
constexpr int kCloseId = 602;
constexpr int kPreviousId = 603;
constexpr int kNextId = 604;
constexpr int kEmptyId = 605;
constexpr int kPageLabelId = 606;
constexpr int kLargeViewId = 607;
constexpr int kLargePhotoId = 608;
constexpr int kLargeCloseId = 609;
constexpr int kDeleteId = 610;
constexpr int kEmptyCameraId = 611;
constexpr int kSlotIdBase = 620;
constexpr int kThumbnailIdBase = 640;
constexpr int kSlots = 6;

constexpr glm::vec4 kPlum{0.55f, 0.22f, 0.42f, 1.0f};
constexpr glm::vec4 kCover{0.18f, 0.08f, 0.16f, 0.7f};
constexpr glm::vec2 kThumbnailArea{256.0f, 160.0f};
constexpr glm::vec2 kLargeArea{880.0f, 550.0f};
// A frame's room around its picture.
constexpr glm::vec2 kThumbnailMargin{44.0f, 60.0f};
constexpr glm::vec2 kLargeMargin{120.0f, 120.0f};

// Every button of the gallery grows while pressed; the panel sounds the taps.
SceneNode Button(const std::string& name, const UiPlace& place, const std::string& texture,
                 int id) {
    SceneNode button = UiButton(name, place, texture);
    button.Component("ButtonScaleFx");
    button.id = id;
    return button;
}

SceneNode LocalizedText(const std::string& name, const UiPlace& place, const char* key,
                        float fontSize, const glm::vec4& color) {
    SceneNode text = UiText(name, place, "", fontSize, color);
    text.Component("LocalizationText", {{"key", key}});
    return text;
}

// A picture that lets taps through to what lies under it.
SceneNode Passive(SceneNode node) {
    for (nlohmann::json& component : node.components)
        if (component.value("type", "") == "Image" || component.value("type", "") == "RawImage")
            component["fields"]["raycastTarget"] = false;
    return node;
}

SceneNode Grid(nlohmann::json& slots, nlohmann::json& thumbnails) {
    // The panel lays the slots out for the screen's orientation when it opens.
    SceneNode grid = UiRect("Grid", {.position = {0.0f, 10.0f}, .size = {1000.0f, 500.0f}});
    for (int i = 0; i < kSlots; ++i) {
        SceneNode slot =
            Button("Slot" + std::to_string(i), {.size = kThumbnailArea + kThumbnailMargin},
                   kGalleryFrameArt, kSlotIdBase + i);
        // A little higher than the frame's middle, as on an instant photo.
        SceneNode photo = UiRect("Photo", {.position = {0.0f, 4.0f}, .size = kThumbnailArea});
        photo.Component("RawImage", {{"raycastTarget", false}});
        photo.id = kThumbnailIdBase + i;
        slots.push_back(Ref(kSlotIdBase + i, "Button"));
        thumbnails.push_back(Ref(kThumbnailIdBase + i, "RawImage"));
        slot.Add(std::move(photo));
        grid.Add(std::move(slot));
    }
    return grid;
}

// The node stretched across its parent's width, `margin` short of it in all.
SceneNode Across(SceneNode node, float margin) {
    nlohmann::json& rect = node.components.front()["fields"];
    rect["anchorMin"][0] = 0.0f;
    rect["anchorMax"][0] = 1.0f;
    rect["sizeDelta"][0] = -margin;
    return node;
}

SceneNode EmptyAlbum() {
    SceneNode empty =
        Across(UiRect("EmptyAlbum", {.position = {0.0f, -20.0f}, .size = {0.0f, 520.0f}}), 80.0f);
    empty.id = kEmptyId;
    empty.active = false;
    empty.Add(Button("Camera", {.position = {0.0f, 70.0f}, .size = {320.0f, 320.0f}},
                     kGalleryEmptyArt, kEmptyCameraId));
    empty.Add(Across(LocalizedText("Text", {.position = {0.0f, -170.0f}, .size = {0.0f, 120.0f}},
                                   "gallery_empty", 44.0f, kPlum),
                     0.0f));
    return empty;
}

SceneNode LargeView() {
    // The cover is the way back: a tap anywhere but on the two buttons.
    SceneNode view = UiFill("LargeView", kCover);
    view.Component("Button", nlohmann::json::object());
    view.id = kLargeViewId;
    view.active = false;
    SceneNode frame =
        Passive(UiImage("Frame", {.size = kLargeArea + kLargeMargin}, kGalleryLargeFrameArt));
    SceneNode photo = UiRect("Photo", {.size = kLargeArea});
    photo.Component("RawImage", {{"raycastTarget", false}});
    photo.id = kLargePhotoId;
    frame.Add(std::move(photo));
    frame.Add(Button("Close", {{1, 1}, {0.5f, 0.5f}, {-16, -16}, {120, 120}}, kGalleryCloseArt,
                     kLargeCloseId));
    frame.Add(Button("Delete", {{1, 0}, {0.5f, 0.5f}, {-16, 16}, {112, 112}}, kGalleryDeleteArt,
                     kDeleteId));
    view.Add(std::move(frame));
    return view;
}

}  // namespace

void AddGalleryButton(SceneNode& canvas) {
    // Big and bright at the child's end of the screen, away from the grown-ups' corner: left
    // of the play button, clear of the comb in the corner.
    SceneNode button = Button("GalleryButton", {{0.5f, 0}, {0.5f, 0}, {-250, 22}, {136, 136}},
                              kGalleryButtonArt, kOpenButtonId);
    canvas.Add(std::move(button));
}

SceneNode BuildGalleryPanel(AssetWriter& out) {
    WriteGalleryArt(out);
    SceneNode root = CanvasNode("Gallery", kGallerySortOrder);

    // A RawImage, so the panel can crop the wallpaper to the screen's shape.
    SceneNode panel = UiFill("GalleryPanel", glm::vec4(1.0f));
    panel.components.back() = {
        {"type", "RawImage"}, {"enabled", true}, {"fields", {{"texture", kGalleryBackdropArt}}}};
    panel.id = kPanelId;
    panel.active = false;
    SceneNode banner =
        Passive(UiImage("Banner", {{0.5f, 1}, {0.5f, 1}, {0, -14}, {600, 120}}, kGalleryBannerArt));
    banner.Add(LocalizedText("Title", {.position = {0.0f, 10.0f}, .size = {420.0f, 80.0f}},
                             "gallery_title", 46.0f, glm::vec4(1.0f)));
    panel.Add(std::move(banner));

    nlohmann::json slots = nlohmann::json::array(), thumbnails = nlohmann::json::array();
    panel.Add(Grid(slots, thumbnails));
    panel.Add(EmptyAlbum());
    // Either side of the page number, under the grid in both orientations.
    panel.Add(Button("Previous", {{0.5f, 0}, {0.5f, 0.5f}, {-190, 76}, {124, 124}},
                     kGalleryPreviousArt, kPreviousId));
    panel.Add(
        Button("Next", {{0.5f, 0}, {0.5f, 0.5f}, {190, 76}, {124, 124}}, kGalleryNextArt, kNextId));
    SceneNode label =
        UiText("PageLabel", {{0.5f, 0}, {0.5f, 0.5f}, {0, 76}, {240, 56}}, "", 40.0f, kPlum);
    label.id = kPageLabelId;
    panel.Add(std::move(label));
    panel.Add(
        Button("Close", {{1, 1}, {1, 1}, {-22, -18}, {120, 120}}, kGalleryCloseArt, kCloseId));
    panel.Add(LargeView());
    root.Add(std::move(panel));

    const auto v2 = [](glm::vec2 v) { return nlohmann::json{v.x, v.y}; };
    root.Component("GalleryPanel", {{"openButton", Ref(kOpenButtonId, "Button")},
                                    {"panel", Ref(kPanelId)},
                                    {"backdrop", Ref(kPanelId, "RawImage")},
                                    {"closeButton", Ref(kCloseId, "Button")},
                                    {"previousButton", Ref(kPreviousId, "Button")},
                                    {"nextButton", Ref(kNextId, "Button")},
                                    {"slots", slots},
                                    {"thumbnails", thumbnails},
                                    {"emptyAlbum", Ref(kEmptyId)},
                                    {"emptyCamera", Ref(kEmptyCameraId, "Button")},
                                    {"pageLabel", Ref(kPageLabelId, "Text")},
                                    {"largeView", Ref(kLargeViewId)},
                                    {"largeCover", Ref(kLargeViewId, "Button")},
                                    {"largePhoto", Ref(kLargePhotoId, "RawImage")},
                                    {"largeCloseButton", Ref(kLargeCloseId, "Button")},
                                    {"deleteButton", Ref(kDeleteId, "Button")},
                                    {"thumbnailArea", v2(kThumbnailArea)},
                                    {"largeArea", v2(kLargeArea)},
                                    {"thumbnailMargin", v2(kThumbnailMargin)},
                                    {"largeMargin", v2(kLargeMargin)}});
    return root;
}

}  // namespace assetgen
