#pragma once
// Registers the photo booth's components under their class names, so scene and prefab files
// can name them. Safe to call more than once.
namespace salon {

void RegisterPhotoboothComponents();

}  // namespace salon
