#pragma once
// What the tools table tells the photo booth's wallpaper manager, a component on the scene
// object "Wallpaper": whether the page now shown is the photo page. The manager implements it.
namespace salon {

class PhotoPageListener {
  public:
    virtual ~PhotoPageListener() = default;
    virtual void isOnPhotoPage(bool onPhotoPage) = 0;
};

}  // namespace salon
