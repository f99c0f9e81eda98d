#pragma once
// Size and density of the screen the game draws to. Kept current by the platform layer;
// headless runs use the configured size.
namespace engine {

struct Screen {
    int width = 1280;
    int height = 800;
    float dpi = 96.0f;

    static Screen& Current();
};

}  // namespace engine
