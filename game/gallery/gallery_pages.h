#pragma once
// The album cut into pages of a fixed number of photos. An empty album still has one page (an
// empty one), so there is always a page to show and "the last page" is never -1.
namespace salon {

struct GalleryPages {
    int photos = 0;
    /// At least 1.
    int perPage = 1;

    int Count() const;
    /// `page` moved into 0..Count() - 1.
    int Clamp(int page) const;
    /// The index of the first photo on the page.
    int First(int page) const;
    /// How many photos the page holds (0 on an empty album's page).
    int OnPage(int page) const;
    /// The page that holds photo `index`.
    int PageOf(int index) const;
};

}  // namespace salon
