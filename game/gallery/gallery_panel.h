#pragma once
// The photo gallery of the start screen: the start screen's gallery button opens a panel over
// the whole screen with the saved photos (engine::PhotoAlbum) as a grid of thumbnails, newest
// first, a page at a time with arrows to the pages before and after. A tap on a thumbnail shows
// the photo large; a tap on the cover around it, its close button or the back key go back to
// the grid. Deleting the large photo asks a grown-up first (ParentalGate).
//
// Thumbnails load a few per frame after a page appears, so a page of big photos never holds
// up a frame; a photo that cannot be read shows the broken-photo picture.
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "game/gallery/gallery_pages.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace engine

namespace salon {

class GalleryPanel : public engine::Component {
  public:
    /// Photos read and shrunk per frame while thumbnails are missing.
    static constexpr int kThumbnailsPerFrame = 1;
    /// Texture sides in pixels, at most: a thumbnail, the large view.
    static constexpr int kThumbnailSide = 320;
    static constexpr int kLargeSide = 1280;
    static constexpr const char* kBrokenPhoto = "Gallery/broken_photo";

    /// The start screen's button that opens the gallery.
    engine::Ref<engine::Button> openButton;
    /// Everything the gallery shows; inactive while it is closed.
    engine::Ref<engine::GameObject> panel;
    /// The panel's wallpaper, cropped to the screen's shape so that its dots stay round.
    engine::Ref<engine::RawImage> backdrop;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    /// The thumbnails' frames in reading order, and the photo inside each; as many of both.
    std::vector<engine::Ref<engine::Button>> slots;
    std::vector<engine::Ref<engine::RawImage>> thumbnails;
    /// Shown instead of the grid when there is no photo.
    engine::Ref<engine::GameObject> emptyAlbum;
    /// The empty album's camera picture, which answers a tap.
    engine::Ref<engine::Button> emptyCamera;
    /// "2 / 5", hidden when there is one page.
    engine::Ref<engine::Text> pageLabel;
    /// The large photo over a cover that is a button of its own (a tap on it goes back).
    engine::Ref<engine::GameObject> largeView;
    engine::Ref<engine::Button> largeCover;
    engine::Ref<engine::RawImage> largePhoto;
    engine::Ref<engine::Button> largeCloseButton;
    engine::Ref<engine::Button> deleteButton;
    /// The largest a photo's picture is drawn, in canvas units: in a slot, in the large view.
    /// The picture is the child of its frame, which is fitted around it with the margin.
    glm::vec2 thumbnailArea{256.0f, 160.0f};
    glm::vec2 largeArea{880.0f, 550.0f};
    glm::vec2 thumbnailMargin{44.0f, 60.0f};
    glm::vec2 largeMargin{120.0f, 120.0f};

    void Open();
    void Close();
    bool isOpen() const;
    /// Shows page `page` (clamped) of the grid.
    void ShowPage(int page);
    int page() const { return _page; }
    GalleryPages pages() const;
    /// Shows the photo in grid slot `slot` large; nothing for an empty slot.
    void ShowLarge(int slot);
    void CloseLarge();
    /// Index in photos() of the photo shown large, or -1.
    int largeIndex() const { return _large; }
    /// Opens the grown-up gate; the large photo is deleted once it is passed.
    void AskToDeleteLarge();
    /// The album as read when the gallery opened or last changed, newest first.
    const std::vector<std::filesystem::path>& photos() const { return _photos; }
    /// Slots of the page whose thumbnail is still to load.
    int thumbnailsPending() const;

    ENGINE_COMPONENT_NAME(GalleryPanel)
    void Reflect(engine::Archive& archive) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ListenTo(const engine::Ref<engine::Button>& button, std::function<void()> onClick);
    void LoadThumbnail(int slot);
    void DeletePhoto(const std::filesystem::path& photo);
    /// largeArea, shrunk where the screen is too small for it with its frame.
    glm::vec2 LargeAreaOnScreen() const;
    /// Lays the grid out for the screen's orientation and crops the wallpaper to its shape.
    void FitToScreen();
    void ForgetPictures();

    std::vector<std::filesystem::path> _photos;
    /// Per slot: the index in _photos it shows (-1: empty) and whether its picture is in.
    std::vector<int> _slotPhoto;
    std::vector<bool> _slotLoaded;
    int _page = 0;
    int _large = -1;
    bool _backKeyWasHeld = false;
    /// The screen size FitToScreen last fitted; 0 x 0 before the first time.
    glm::ivec2 _fittedScreen{0};
};

}  // namespace salon
