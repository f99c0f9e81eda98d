#pragma once

namespace salon {

/// Makes the gallery's components known to scene files.
void RegisterGalleryComponents();

}  // namespace salon
