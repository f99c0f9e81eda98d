#include "engine/render/gl_driver_lifetime.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#endif

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
namespace {

// The vendor's EGL and GLX libraries and the DRI driver they load.
bool IsDriverLibrary(std::string_view path) {
    return path.find("/dri/") != std::string_view::npos ||
           path.find("libEGL_mesa") != std::string_view::npos ||
           path.find("libGLX_mesa") != std::string_view::npos;
}

int PinIfDriver(dl_phdr_info* info, std::size_t, void*) {
    if (info->dlpi_name && IsDriverLibrary(info->dlpi_name))
        // Already loaded: this only marks it as never to be unloaded.
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

void KeepGlDriverLoaded() {
    dl_iterate_phdr(&PinIfDriver, nullptr);
}
#else
void KeepGlDriverLoaded() {}
#endif

}  // namespace engine
