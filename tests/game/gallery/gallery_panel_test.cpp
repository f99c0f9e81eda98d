// The start screen's gallery on the generated assets, driven by taps through the real event
// system: the album's photos newest first a page at a time, one shown large, and deleting
// only through the grown-up gate.
#include "game/gallery/gallery_panel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/photo_album.h"
#include "engine/render/png_file.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/parental/gate_fixture.h"
#include "game/parental/parental_gate.h"
#include "game/screens/start_screen_controller.h"

namespace salon::testing {
namespace {

// Runs each test on the real start screen, with photos written straight to the album folder. The
// photos are told apart by their red value alone, so a test can read from the slots which photo is
// where.
class GalleryTest : public GateTest {
  protected:
    void SetUp() override {
        GateTest::SetUp();
        SetScreen(1280, 800);
        std::filesystem::create_directories(engine::PhotoAlbum::Folder());
    }
    void LoadStartScreen() {
        ASSERT_TRUE(eng->scenes().LoadSceneNow("StartScreen"));
        Step();
        engine::GameObject* root = engine::GameObject::Find("Gallery");
        ASSERT_NE(root, nullptr);
        gallery = root->GetComponent<GalleryPanel>();
        ASSERT_NE(gallery, nullptr);
    }
    /// `count` photos, each a colour of its own (red = 10 x its number), the highest number
    /// the newest; returned newest first.
    static std::vector<std::filesystem::path> SavePhotos(int count) {
        std::vector<std::filesystem::path> newestFirst;
        // Counts down so the list comes out newest first. The number goes into the minutes of the
        // file name, two digits wide, so names sort in the order of age; with 8 photos the reds
        // run 70, 60, ... 0.
        for (int i = count - 1; i >= 0; --i) {
            char name[64];
            std::snprintf(name, sizeof name, "2026-12-25_10-%02d-00.000_001.png", i);
            const auto file = engine::PhotoAlbum::Folder() / name;
            const engine::Color32 colour{static_cast<unsigned char>(10 * i), 80, 160, 255};
            EXPECT_TRUE(engine::png_file::Write(file, 16, 10, std::vector(160, colour)));
            newestFirst.push_back(file);
        }
        return newestFirst;
    }
    void OpenAndLoad() {
        Tap(gallery->openButton.get());
        ASSERT_TRUE(gallery->isOpen());
        // Thumbnails load over several frames. The limit of 60 turns a loader that never finishes
        // into a failed check below instead of an endless loop.
        for (int i = 0; i < 60 && gallery->thumbnailsPending() > 0; ++i) Step();
        ASSERT_EQ(gallery->thumbnailsPending(), 0);
    }
    /// The red of the photo a visible slot shows, or -1.
    int RedInSlot(int slot) const {
        // -1 cannot be mistaken for a photo: the oldest one has red 0, which is a real value.
        if (!gallery->slots[slot]->gameObject()->activeInHierarchy()) return -1;
        const auto texture =
            std::dynamic_pointer_cast<engine::Texture2D>(gallery->thumbnails[slot]->texture());
        return texture ? texture->GetPixel(0, 0).r : -1;
    }
    std::vector<int> RedsShown() const {
        std::vector<int> reds;
        // Hidden slots are left out, so the length is the number of photos on the page.
        for (std::size_t i = 0; i < gallery->slots.size(); ++i)
            if (int red = RedInSlot(static_cast<int>(i)); red >= 0) reds.push_back(red);
        return reds;
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    void TapSlot(int slot) { Tap(gallery->slots[slot].get()); }
    static ParentalLockPanel* Gate() {
        ParentalGate* gate = ParentalGate::Current();
        if (!gate) return nullptr;
        // Pins the year the gate reckons with, so whether a typed year passes does not depend on
        // the day the test runs.
        gate->panel()->currentYear = [] { return kThisYear; };
        return gate->panel();
    }

    GalleryPanel* gallery = nullptr;
};

TEST_F(GalleryTest, TheAlbumButtonIsFingerSizedOnTheLeftHalfOfTheBottomEdge) {
    for (const glm::ivec2 screen : {glm::ivec2(1280, 800), glm::ivec2(800, 1280)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        SetScreen(screen.x, screen.y);
        LoadStartScreen();
        std::vector<engine::Canvas*> canvases;
        engine::Canvas::CollectRootCanvases(canvases);
        // Lays everything out for the new screen size before the rectangle is read.
        for (engine::Canvas* canvas : canvases) canvas->UpdateLayout();
        const engine::Rect rect =
            gallery->openButton->GetComponent<engine::RectTransform>()->worldRect();
        EXPECT_LT(rect.center().x, 0.5f * screen.x);
        // y counts up from the bottom edge: on the 800 high screen the button must start below 40.
        EXPECT_LT(rect.y, 0.05f * screen.y);
        EXPECT_GE(std::min(rect.width, rect.height), 96.0f);
    }
}

TEST_F(GalleryTest, TheNewestPhotosComeFirstAPageAtATime) {
    const auto photos = SavePhotos(8);
    LoadStartScreen();
    ASSERT_EQ(gallery->slots.size(), 6u);
    OpenAndLoad();
    EXPECT_EQ(gallery->photos(), photos);
    // The first page takes six of the eight, photos 7 to 2; the next page holds photos 1 and 0.
    EXPECT_EQ(RedsShown(), (std::vector<int>{70, 60, 50, 40, 30, 20}));
    EXPECT_FALSE(Shown(gallery->previousButton));
    ASSERT_TRUE(Shown(gallery->nextButton));
    EXPECT_EQ(gallery->pageLabel->text(), "1 / 2");

    Tap(gallery->nextButton.get());
    // The new page's thumbnails load a few a frame, so give them time before reading the slots.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(RedsShown(), (std::vector<int>{10, 0}));
    EXPECT_FALSE(Shown(gallery->nextButton));
    ASSERT_TRUE(Shown(gallery->previousButton));
    EXPECT_EQ(gallery->pageLabel->text(), "2 / 2");

    Tap(gallery->previousButton.get());
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(RedsShown().front(), 70);
}

TEST_F(GalleryTest, ArrowsAndTheEmptyAlbumFollowHowManyPhotosThereAre) {
    const struct {
        int photos;
        bool empty, next;
    } cases[] = {{0, true, false}, {6, false, false}, {7, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.photos) + " photos");
        // The cases share one album folder, so the photos of the case before must go first.
        engine::PhotoAlbum::DeleteAll();
        SavePhotos(c.photos);
        LoadStartScreen();
        OpenAndLoad();
        EXPECT_EQ(gallery->emptyAlbum->activeInHierarchy(), c.empty);
        EXPECT_EQ(RedsShown().size(), static_cast<std::size_t>(std::min(c.photos, 6)));
        EXPECT_EQ(Shown(gallery->nextButton), c.next);
        EXPECT_FALSE(Shown(gallery->previousButton));
        // Seen from the first page, a next arrow means more than one page, and only then is there
        // a page number to show.
        EXPECT_EQ(gallery->pageLabel->gameObject()->activeInHierarchy(), c.next);
        Tap(gallery->closeButton.get());
        EXPECT_FALSE(gallery->isOpen());
    }
}

TEST_F(GalleryTest, ThumbnailsLoadAFewAFrameAndGoWhenTheGalleryCloses) {
    SavePhotos(6);
    LoadStartScreen();
    // Opened directly so no frame passes before the count is read: all six are still waiting.
    gallery->Open();
    EXPECT_EQ(gallery->thumbnailsPending(), 6);
    Step();
    EXPECT_EQ(gallery->thumbnailsPending(), 6 - GalleryPanel::kThumbnailsPerFrame);
    // The gallery is open already; this is for the helper's wait until the remaining thumbnails
    // are in.
    OpenAndLoad();
    for (const auto& thumbnail : gallery->thumbnails)
        EXPECT_LE(thumbnail->texture()->width(), GalleryPanel::kThumbnailSide);
    gallery->Close();
    // Closing clears each thumbnail, so a closed gallery holds on to no photo textures through its
    // slots.
    for (const auto& thumbnail : gallery->thumbnails) EXPECT_EQ(thumbnail->texture(), nullptr);
}

TEST_F(GalleryTest, ATapShowsAPhotoLargeAndATapOrTheCloseButtonOrBackGoesBack) {
    const auto photos = SavePhotos(3);
    LoadStartScreen();
    OpenAndLoad();
    // Each way back must end on the grid, since the next round taps slot 1 again.
    const auto goBack = std::vector<std::function<void()>>{
        [&] { Tap(gallery->largeCover.get()); },
        [&] { Tap(gallery->largeCloseButton.get()); },
        [&] {
            // Key 27 is the back press; down and up each get a frame.
            input->InjectKeyDown(27);
            Step();
            input->InjectKeyUp(27);
            Step();
        },
    };
    for (std::size_t way = 0; way < goBack.size(); ++way) {
        SCOPED_TRACE("way back " + std::to_string(way));
        TapSlot(1);
        ASSERT_EQ(gallery->largeIndex(), 1);
        ASSERT_TRUE(gallery->largeView->activeInHierarchy());
        const auto large =
            std::dynamic_pointer_cast<engine::Texture2D>(gallery->largePhoto->texture());
        ASSERT_NE(large, nullptr);
        // Slot 1 of three photos is number 1, so red 10.
        EXPECT_EQ(large->GetPixel(0, 0).r, 10);
        EXPECT_EQ(large->width(), 16) << "a small photo is shown at its own size";
        goBack[way]();
        EXPECT_EQ(gallery->largeIndex(), -1);
        EXPECT_FALSE(gallery->largeView->activeInHierarchy());
        EXPECT_TRUE(gallery->isOpen());
    }
    // The same key now acts on the grid because the large view is closed: it goes back one level
    // per press.
    input->InjectKeyDown(27);
    Step();
    input->InjectKeyUp(27);
    Step();
    EXPECT_FALSE(gallery->isOpen()) << "back from the grid leaves the gallery";
}

TEST_F(GalleryTest, APhotoIsDeletedOnlyOnceAGrownUpPassesTheGate) {
    const auto photos = SavePhotos(7);
    LoadStartScreen();
    OpenAndLoad();
    Tap(gallery->nextButton.get());
    TapSlot(0);  // the oldest photo, alone on the last page
    // Index in the album, not on the page: six photos on the page before plus slot 0.
    ASSERT_EQ(gallery->largeIndex(), 6);

    Tap(gallery->deleteButton.get());
    ParentalLockPanel* gate = Gate();
    ASSERT_NE(gate, nullptr) << "deleting asks a grown-up first";
    EXPECT_TRUE(std::filesystem::exists(photos[6]));
    gate->OnButtonPressed(Cancel);
    Step();
    EXPECT_EQ(ParentalGate::Current(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(photos[6]));
    EXPECT_EQ(gallery->largeIndex(), 6) << "a cancelled gate leaves the photo on show";

    Tap(gallery->deleteButton.get());
    // The cancelled gate is gone, so the earlier pointer must not be used again.
    gate = Gate();
    ASSERT_NE(gate, nullptr);
    for (int digit : {2, 0, 1, 9}) gate->OnButtonPressed(digit);  // a child's year: refused
    EXPECT_TRUE(std::filesystem::exists(photos[6]));
    // After a refusal the gate takes a while to return to Showing; the right year is typed only
    // then, within at most 60 frames.
    for (int i = 0; i < 60 && gate->CurrentState() != ParentalLockPanel::Showing; ++i) Step();
    for (int digit : {1, 9, 8, 4}) gate->OnButtonPressed(digit);
    Step();
    // Passing the gate deletes the file, closes the large view and lists the album anew: six
    // photos left, which fit on one page.
    EXPECT_FALSE(std::filesystem::exists(photos[6]));
    EXPECT_EQ(engine::PhotoAlbum::Photos().size(), 6u);
    EXPECT_EQ(gallery->largeIndex(), -1);
    EXPECT_EQ(gallery->page(), 0) << "the emptied last page gives way to the one before";
    EXPECT_FALSE(Shown(gallery->nextButton));
}

TEST_F(GalleryTest, ADamagedPhotoShowsTheBrokenPictureAndTheRestStillShow) {
    const auto photos = SavePhotos(3);
    // The file keeps its name, so it stays in the middle of the album. The temporary stream closes
    // at the end of the statement, so the bytes are on disk before the gallery reads them.
    std::ofstream(photos[1], std::ios::trunc) << "\x89PNG but not really";
    LoadStartScreen();
    engine::LogCapture log;
    OpenAndLoad();
    EXPECT_TRUE(log.Contains("cannot be shown", engine::LogLevel::Warning));
    const auto broken = engine::Resources::Load<engine::Texture>(GalleryPanel::kBrokenPhoto);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(gallery->thumbnails[1]->texture(), broken);
    EXPECT_EQ(RedInSlot(0), 20);
    EXPECT_EQ(RedInSlot(2), 0);
    TapSlot(1);
    EXPECT_EQ(gallery->largePhoto->texture(), broken);
}

TEST_F(GalleryTest, TapsOnTheOpenGalleryDoNotReachTheStartScreenBehindIt) {
    LoadStartScreen();
    for (int i = 0; i < 90; ++i) Step();  // the screen listens from 1.2 s on
    auto* controller =
        engine::GameObject::Find("StartScreenController")->GetComponent<StartScreenController>();
    ASSERT_NE(controller, nullptr);
    // Taps a fixed point on the screen rather than a known button, so whatever lies on top there
    // gets the touch.
    const auto tapPlayButton = [&] {
        const glm::vec2 play(640, 200);
        input->InjectFingerDown(0, play);
        Step();
        input->InjectFingerUp(0, play);
        for (int i = 0; i < 5; ++i) Step();
    };
    OpenAndLoad();
    tapPlayButton();
    EXPECT_FALSE(controller->isTransitioning);
    EXPECT_TRUE(gallery->isOpen());

    Tap(gallery->closeButton.get());
    for (int i = 0; i < 10; ++i) Step();
    // The same point must work once the gallery is closed; otherwise the first half would pass
    // merely because the tap missed the play button.
    tapPlayButton();
    EXPECT_TRUE(controller->isTransitioning) << "the same tap with the gallery closed plays";
}

TEST_F(GalleryTest, OneBackPressAtTheWallClosesTheGalleryAndTheWallStays) {
    LoadStartScreen();
    for (int i = 0; i < 90; ++i) Step();
    auto* controller =
        engine::GameObject::Find("StartScreenController")->GetComponent<StartScreenController>();
    ASSERT_NE(controller, nullptr);
    controller->GoToCharacterSelect();
    for (int i = 0; i < 200 && controller->isTransitioning; ++i) Step();
    const auto atTheWall = [&] {
        return controller->homeButton && controller->homeButton->gameObject()->activeSelf();
    };
    ASSERT_TRUE(atTheWall());
    OpenAndLoad();
    // The gallery closes while the key is still down, so the frames after that must not count as a
    // new press for the start screen, which would leave the wall.
    input->InjectKeyDown(27);
    for (int i = 0; i < 10; ++i) Step();  // held for a while, as a child holds a key
    input->InjectKeyUp(27);
    Step();
    EXPECT_FALSE(gallery->isOpen());
    EXPECT_FALSE(controller->isTransitioning) << "the press was the gallery's";
    EXPECT_TRUE(atTheWall());

    input->InjectKeyDown(27);
    Step();
    input->InjectKeyUp(27);
    Step();
    EXPECT_TRUE(controller->isTransitioning) << "the next press goes back to the title";
}

}  // namespace
}  // namespace salon::testing
