#pragma once
// The real salon with a tool picked by its development key (tool_stroke_session.h) and the
// strokes the foam and drying tests share: dragging over the customer in world points and
// lathering the whole head with the shampoo.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/hair/shampoo_particle.h"
#include "tool_stroke_session.h"

namespace salon::e2e {

class FoamSession : public ToolStrokeSession {
  protected:
    /// Down at the first point, a frame at each further point; up at the last unless `keepDown`.
    void Drag(const std::vector<glm::vec3>& path, bool keepDown = false) {
        input->InjectFingerDown(0, Screen(path.front()));
        Step();
        for (std::size_t i = 1; i < path.size(); ++i) {
            input->InjectFingerMove(0, Screen(path[i]));
            Step();
        }
        if (keepDown) return;
        input->InjectFingerUp(0, Screen(path.back()));
        Step();
    }
    /// Rows across the hair, left to right and back, from above the fringe down to the ears.
    static std::vector<glm::vec3> Zigzag() {
        std::vector<glm::vec3> path;
        for (int row = 0; row < 5; ++row)
            for (int i = 0; i <= 25; ++i) {
                const float x = -0.55f + 0.044f * (row % 2 == 0 ? i : 25 - i);
                path.push_back({x, 2.65f - 0.11f * row, 0.0f});
            }
        return path;
    }
    /// Foams the head with the shampoo and lifts the finger.
    void LatherTheHead() {
        PickTool(SDLK_w, kShampoo);
        Drag(Zigzag());
    }
    int FoamedStrands() const {
        int foamed = 0;
        for (const Hair* hair : holder->hairs) foamed += !hair->shampooParticles.empty();
        return foamed;
    }
    /// Bubbles under the salon's bubble holder that are not popping.
    static int LiveBubbles() {
        int live = 0;
        for (const ShampooParticle* bubble : engine::GameObject::Find("BubbleParticlesHolder")
                                                 ->GetComponentsInChildren<ShampooParticle>())
            live += !bubble->willBeKilled && !bubble->gameObject()->destroyRequested();
        return live;
    }
};

}  // namespace salon::e2e
