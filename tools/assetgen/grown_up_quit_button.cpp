#include "grown_up_quit_button.h"

#include "ui_nodes.h"

namespace assetgen {

void AddGrownUpQuitButton(SceneNode& canvas) {
    // Small and half see-through, so a child's eye passes over it; still a finger's width.
    SceneNode button =
        UiButton("GrownUpQuitButton", {{1, 1}, {1, 1}, {-18, -18}, {60, 60}}, "ParentalGate/power");
    button.Component("GrownUpQuitButton");
    canvas.Add(std::move(button));
}

}  // namespace assetgen
