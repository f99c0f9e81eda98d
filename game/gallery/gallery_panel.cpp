/*
 * Shows the saved photos as a paged grid and lets one be viewed large or deleted. Awake wires the
 * buttons and hides the panel; Open takes a snapshot of the album, and ShowPage maps the slots to
 * indices in it without reading a picture. Update then loads what is missing, refits the grid when
 * the screen's size changes and handles the back key. Slot indices belong to one snapshot, so Open
 * and DeletePhoto call ShowPage after reading the album.
 */
#include "game/gallery/gallery_panel.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/platform/photo_album.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/core/screen_panels.h"
#include "game/gallery/photo_picture.h"
#include "game/parental/parental_gate.h"

namespace salon {
namespace {

constexpr const char* kTapSound = "Sounds/ui_button_pressed";
constexpr const char* kOpenSound = "Sounds/button_select";
constexpr const char* kPageSound = "Sounds/photobooth_background_action";
constexpr const char* kShutterSound = "Sounds/camera_action";
// Grid spacing of the slots' centres, in canvas units.
constexpr glm::vec2 kSlotPitch{330.0f, 250.0f};
// Canvas units kept clear between the large view's frame and the screen's edges.
constexpr float kScreenMargin = 100.0f;
// Still waiting for its picture: the frame shows a soft blush instead.
const engine::Color kLoadingColour{1.0f, 0.9f, 0.92f, 1.0f};

void Play(const char* sound) {
    SoundManager::SharedInstance().PlaySoundClip(sound);
}

// A little jump from `from` of its size to full size, so what appears answers the touch.
void Pop(engine::GameObject* target, float from) {
    if (!target) return;
    // Checked before the scale is touched: with no tween to bring it back, the object would stay
    // small.
    if (!engine::Tween::Current()) return;  // a scene without tweens shows it as it is
    // Stopped by name, so that a second jump on the object replaces the first.
    engine::Tween::Stop(target, "GalleryPop");
    target->transform()->SetLocalScale(glm::vec3(from));
    engine::Tween::ScaleTo(
        target, glm::vec3(1.0f),
        {.time = 0.25f, .easeType = engine::EaseType::EaseOutBack, .name = "GalleryPop"});
}

// Sizes the picture and, if it has one, the parent frame: 256 x 160 with a margin of 44 x 60 makes
// a frame of 300 x 220, which leaves 30 units between neighbours at kSlotPitch.
void FitFrame(engine::RawImage& image, glm::vec2 size, glm::vec2 margin) {
    engine::RectTransform* rect = image.rectTransform();
    if (!rect) return;
    rect->SetSizeDelta(size);
    if (engine::RectTransform* frame = rect->parentRect()) frame->SetSizeDelta(size + margin);
}

// The picture fitted inside `area` with its proportions, its frame (the parent) fitted around
// it with `margin` to spare; the broken-photo picture for null.
void ShowPicture(engine::RawImage& image, std::shared_ptr<engine::Texture> picture, glm::vec2 area,
                 glm::vec2 margin) {
    if (!picture) picture = engine::Resources::Load<engine::Texture>(GalleryPanel::kBrokenPhoto);
    glm::vec2 size = area;
    if (picture && picture->width() > 0 && picture->height() > 0) {
        const float aspect = static_cast<float>(picture->width()) / picture->height();
        // The tighter side decides. In an area of 256 x 160 (1.6), a 1280 x 720 photo (1.78) is
        // limited by its width and becomes 256 x 144; a 1200 x 900 one (1.33) is limited by its
        // height and becomes about 213 x 160.
        size = aspect > area.x / area.y ? glm::vec2(area.x, area.x / aspect)
                                        : glm::vec2(area.y * aspect, area.y);
    }
    image.color = engine::Color::White();
    image.SetTexture(std::move(picture));
    FitFrame(image, size, margin);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// For a component the whole object it sits on is switched; an unset handle is skipped, as above.
template <typename T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

}  // namespace

void GalleryPanel::Reflect(engine::Archive& archive) {
    archive.Field("openButton", openButton);
    archive.Field("panel", panel);
    archive.Field("backdrop", backdrop);
    archive.Field("closeButton", closeButton);
    archive.Field("previousButton", previousButton);
    archive.Field("nextButton", nextButton);
    archive.Field("slots", slots);
    archive.Field("thumbnails", thumbnails);
    archive.Field("emptyAlbum", emptyAlbum);
    archive.Field("emptyCamera", emptyCamera);
    archive.Field("pageLabel", pageLabel);
    archive.Field("largeView", largeView);
    archive.Field("largeCover", largeCover);
    archive.Field("largePhoto", largePhoto);
    archive.Field("largeCloseButton", largeCloseButton);
    archive.Field("deleteButton", deleteButton);
    archive.Field("thumbnailArea", thumbnailArea);
    archive.Field("largeArea", largeArea);
    archive.Field("thumbnailMargin", thumbnailMargin);
    archive.Field("largeMargin", largeMargin);
}

void GalleryPanel::ListenTo(const engine::Ref<engine::Button>& button,
                            std::function<void()> onClick) {
    if (button)
        Listen(button->onClick, std::move(onClick));
    else
        engine::Log::Warning("GalleryPanel on " + name() + " misses a button");
}

void GalleryPanel::Awake() {
    if (slots.size() != thumbnails.size()) {
        engine::Log::Warning("GalleryPanel: " + std::to_string(slots.size()) + " slots but " +
                             std::to_string(thumbnails.size()) + " thumbnails");
        // The loops run over slots and use the same index in thumbnails, so slots must not be the
        // longer list.
        slots.resize(std::min(slots.size(), thumbnails.size()));
    }
    _slotPhoto.assign(slots.size(), -1);
    _slotLoaded.assign(slots.size(), false);
    ListenTo(openButton, [this] { Open(); });
    ListenTo(closeButton, [this] {
        Play(kTapSound);
        Close();
    });
    ListenTo(previousButton, [this] {
        Play(kPageSound);
        ShowPage(_page - 1);
    });
    ListenTo(nextButton, [this] {
        Play(kPageSound);
        ShowPage(_page + 1);
    });
    for (std::size_t i = 0; i < slots.size(); ++i)
        ListenTo(slots[i], [this, i] { ShowLarge(static_cast<int>(i)); });
    const auto back = [this] {
        Play(kTapSound);
        CloseLarge();
    };
    ListenTo(largeCover, back);
    ListenTo(largeCloseButton, back);
    ListenTo(deleteButton, [this] { AskToDeleteLarge(); });
    // The empty album's camera clicks when tapped, as the one in the salon will.
    ListenTo(emptyCamera, [this] {
        Play(kShutterSound);
        Pop(emptyCamera->gameObject(), 0.8f);
    });
    SetActive(panel, false);
}

bool GalleryPanel::isOpen() const {
    return panel && panel->activeSelf();
}

GalleryPages GalleryPanel::pages() const {
    return {static_cast<int>(_photos.size()), std::max(static_cast<int>(slots.size()), 1)};
}

void GalleryPanel::Open() {
    if (isOpen()) return;
    Play(kOpenSound);
    // Read once per opening: a photo saved meanwhile appears after the next Open or a delete.
    _photos = engine::PhotoAlbum::Photos();
    engine::Log::Info("gallery opened with " + std::to_string(_photos.size()) +
                      (_photos.size() == 1 ? " photo" : " photos"));
    SetActive(panel, true);
    ScreenPanels::SetOpen(this, true);
    // Forgets the last fit, so that FitToScreen does its work even if the size has not changed.
    _fittedScreen = {0, 0};
    FitToScreen();
    CloseLarge();
    ShowPage(0);
    // The grid's frames pop in as their pictures load; an empty album's camera at once.
    if (_photos.empty()) Pop(emptyAlbum.get(), 0.8f);
}

void GalleryPanel::Close() {
    ForgetPictures();
    _photos.clear();
    _large = -1;
    SetActive(largeView, false);
    SetActive(panel, false);
    ScreenPanels::SetOpen(this, false);
}

void GalleryPanel::ForgetPictures() {
    for (const auto& thumbnail : thumbnails)
        if (thumbnail) thumbnail->SetTexture(nullptr);
    if (largePhoto) largePhoto->SetTexture(nullptr);
}

// Rebuilds the whole grid, whatever it showed before. With 8 photos and 6 slots, page 1 starts at
// photo 6 and holds 2: slots 0 and 1 get photos 6 and 7, the others get -1 and are hidden.
void GalleryPanel::ShowPage(int page) {
    const GalleryPages album = pages();
    _page = album.Clamp(page);
    const int first = album.First(_page);
    const int shown = album.OnPage(_page);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int slot = static_cast<int>(i);
        _slotPhoto[i] = slot < shown ? first + slot : -1;
        _slotLoaded[i] = false;
        SetActive(slots[i], slot < shown);
        if (!thumbnails[i]) continue;
        // Without this the previous page's picture would stay until the new one's turn to load.
        // The frame gets the full area, as the new proportions are not known yet.
        thumbnails[i]->SetTexture(nullptr);
        thumbnails[i]->color = kLoadingColour;
        FitFrame(*thumbnails[i], thumbnailArea, thumbnailMargin);
    }
    SetActive(emptyAlbum, _photos.empty());
    SetActive(previousButton, _page > 0);
    SetActive(nextButton, _page + 1 < album.Count());
    SetActive(pageLabel, album.Count() > 1);
    if (pageLabel)
        pageLabel->SetText(std::to_string(_page + 1) + " / " + std::to_string(album.Count()));
}

int GalleryPanel::thumbnailsPending() const {
    int pending = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) pending += _slotPhoto[i] >= 0 && !_slotLoaded[i];
    return pending;
}

void GalleryPanel::LoadThumbnail(int slot) {
    // Marked before the read, so a photo that cannot be read or a slot without a thumbnail is not
    // tried again every frame. The slot must hold a photo: -1 would index outside _photos.
    _slotLoaded[slot] = true;
    if (!thumbnails[slot]) return;
    ShowPicture(*thumbnails[slot], LoadPhotoPicture(_photos[_slotPhoto[slot]], kThumbnailSide),
                thumbnailArea, thumbnailMargin);
    if (slots[slot]) Pop(slots[slot]->gameObject(), 0.8f);
}

void GalleryPanel::ShowLarge(int slot) {
    if (slot < 0 || slot >= static_cast<int>(slots.size()) || _slotPhoto[slot] < 0) return;
    Play(kOpenSound);
    _large = _slotPhoto[slot];
    engine::Log::Info("gallery shows " + _photos[_large].filename().string() + " large");
    SetActive(largeView, true);
    if (largePhoto) {
        ShowPicture(*largePhoto, LoadPhotoPicture(_photos[_large], kLargeSide), LargeAreaOnScreen(),
                    largeMargin);
        const engine::RectTransform* rect = largePhoto->rectTransform();
        if (engine::RectTransform* frame = rect ? rect->parentRect() : nullptr)
            Pop(frame->gameObject(), 0.6f);
    }
}

glm::vec2 GalleryPanel::LargeAreaOnScreen() const {
    // A wide photo on a tall screen is made smaller rather than cut off by the screen's sides.
    const auto* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return largeArea;
    // Both margins come off before the comparison: a panel 900 wide leaves 900 - 120 - 100 = 680,
    // which is less than 880 and wins. The floor of 1 keeps the area positive on a tiny panel, as
    // ShowPicture divides by its height.
    return glm::max(glm::min(largeArea, rect->size() - largeMargin - glm::vec2(kScreenMargin)),
                    glm::vec2(1.0f));
}

// Makes no sound, since Open and DeletePhoto call it too; the tap and back key handlers play
// theirs.
void GalleryPanel::CloseLarge() {
    _large = -1;
    if (largePhoto) largePhoto->SetTexture(nullptr);
    SetActive(largeView, false);
}

// The gate's handler gets a copy of the path, not the index: by the time it runs, the album may
// have been closed or read again and _large changed.
void GalleryPanel::AskToDeleteLarge() {
    if (_large < 0) return;
    Play(kTapSound);
    // By handle: the gallery may be gone by the time a grown-up has passed the gate.
    ParentalGate::Open([self = engine::Ref<GalleryPanel>(this), photo = _photos[_large]] {
        if (self) self->DeletePhoto(photo);
    });
}

void GalleryPanel::DeletePhoto(const std::filesystem::path& photo) {
    engine::PhotoAlbum::Delete(photo);
    // The photo is deleted even if the gallery was closed meanwhile; there is then no grid to
    // redraw.
    if (!isOpen()) return;
    const int page = _page;
    _photos = engine::PhotoAlbum::Photos();
    CloseLarge();
    // The old page may be gone: with 6 slots, deleting the seventh photo leaves one page, and
    // ShowPage clamps 1 to 0.
    ShowPage(page);
}

void GalleryPanel::FitToScreen() {
    const engine::Screen& screen = engine::Screen::Current();
    const glm::ivec2 size(screen.width, screen.height);
    // Update calls this every frame, so an unchanged size ends here. A height of 0 would divide by
    // zero below.
    if (size == _fittedScreen || size.x <= 0 || size.y <= 0) return;
    _fittedScreen = size;
    const bool landscape = size.x >= size.y;
    const int count = static_cast<int>(slots.size());
    // Landscape gets two rows, portrait two columns: 6 slots make 7 / 2 = 3 columns and 2 rows, or
    // 2 columns and 3 rows.
    const int columns = std::max(1, landscape ? (count + 1) / 2 : 2);
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        auto* rect = slots[i] ? slots[i]->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        // Cells are counted from the grid's centre, rows downwards from the top. In 3 columns and
        // 2 rows, slot 0 is at (-1, 0.5), that is (-330, 125) units, and slot 5 at (1, -0.5).
        const glm::vec2 cell(i % columns - 0.5f * (columns - 1), 0.5f * (rows - 1) - i / columns);
        rect->SetAnchoredPosition(cell * kSlotPitch);
    }
    const engine::Texture* wallpaper = backdrop ? backdrop->texture().get() : nullptr;
    if (!wallpaper || wallpaper->height() <= 0) return;
    const float screenAspect = static_cast<float>(size.x) / size.y;
    const float wallpaperAspect = static_cast<float>(wallpaper->width()) / wallpaper->height();
    // One axis shows the whole wallpaper, the other is cropped evenly at both ends. A square
    // wallpaper on a 1600 x 900 screen shows 0.5625 of its height, starting at 0.21875.
    const glm::vec2 shown = screenAspect < wallpaperAspect
                                ? glm::vec2(screenAspect / wallpaperAspect, 1.0f)
                                : glm::vec2(1.0f, wallpaperAspect / screenAspect);
    backdrop->uvRect = {0.5f * (1.0f - shown.x), 0.5f * (1.0f - shown.y), shown.x, shown.y};
}

void GalleryPanel::OnDestroy() {
    ScreenPanels::SetOpen(this, false);
}

void GalleryPanel::Update() {
    const engine::Input* input = engine::Input::Current();
    const bool backKey = input && input->backKeyHeld();
    const bool backPressed = backKey && !_backKeyWasHeld;
    // Stored before the return below, so a key already held while the gallery was closed or the
    // gate open does not count as a new press later.
    _backKeyWasHeld = backKey;
    // Under an open gate the back key is the gate's business, not the gallery's.
    if (!isOpen() || ParentalGate::Current()) return;
    if (backPressed) {
        Play(kTapSound);
        if (_large >= 0)
            CloseLarge();
        else
            Close();
        // Close empties _photos but leaves the indices in _slotPhoto, so no thumbnail may load
        // after it in this frame.
        return;
    }
    FitToScreen();
    // Empty and loaded slots cost nothing; at 1 a frame, a page of 6 photos fills in 6 frames, in
    // slot order.
    int budget = kThumbnailsPerFrame;
    for (std::size_t i = 0; i < slots.size() && budget > 0; ++i)
        if (_slotPhoto[i] >= 0 && !_slotLoaded[i]) {
            LoadThumbnail(static_cast<int>(i));
            --budget;
        }
}

}  // namespace salon
