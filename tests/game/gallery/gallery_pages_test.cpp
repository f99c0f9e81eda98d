/*
 * Checks the arithmetic that cuts an album into pages: how many there are, how many photos a page
 * holds, and where indices outside the album land.
 */
#include "game/gallery/gallery_pages.h"

#include <gtest/gtest.h>

namespace salon::testing {
namespace {

TEST(GalleryPages, AlbumsAtThePageEdgesCutIntoWholePages) {
    // 13 photos at 6 a page need 3 pages, 6 + 6 + 1; no photos, or a negative number, still give
    // one empty page.
    const struct {
        int photos, perPage;
        int pages, onFirst, onLast;
    } cases[] = {
        {0, 6, 1, 0, 0},  {1, 6, 1, 1, 1},  {6, 6, 1, 6, 6}, {7, 6, 2, 6, 1},
        {12, 6, 2, 6, 6}, {13, 6, 3, 6, 1}, {5, 1, 5, 1, 1}, {3, 0, 3, 1, 1},  // a page holds one
        {-2, 6, 1, 0, 0},
    };
    for (const auto& c : cases) {
        const GalleryPages album{c.photos, c.perPage};
        SCOPED_TRACE(std::to_string(c.photos) + " photos, " + std::to_string(c.perPage) +
                     " a page");
        EXPECT_EQ(album.Count(), c.pages);
        EXPECT_EQ(album.OnPage(0), c.onFirst);
        EXPECT_EQ(album.OnPage(c.pages - 1), c.onLast);
        EXPECT_EQ(album.PageOf(std::max(c.photos - 1, 0)), c.pages - 1) << "the last photo";
    }
}

TEST(GalleryPages, PagesOutsideTheAlbumAreItsFirstOrLast) {
    const GalleryPages album{7, 6};
    EXPECT_EQ(album.Clamp(-1), 0);
    EXPECT_EQ(album.Clamp(2), 1);
    EXPECT_EQ(album.First(1), 6);
    // Page 5 is clamped to page 1, which starts at photo 6.
    EXPECT_EQ(album.First(5), 6);
    EXPECT_EQ(album.OnPage(5), 1);
    EXPECT_EQ(album.First(-3), 0);
}

}  // namespace
}  // namespace salon::testing
