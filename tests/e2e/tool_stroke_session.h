#pragma once
// The real salon with a tool picked by its development key, and the strands along the top of
// the customer's head: the front strands (the back hair lies behind the head, out of the
// razor's, shaver's and bottle's reach) whose roots sit highest, left to right. The finger
// touches down on the first root and passes over each of them in turn.
#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <vector>

#include "salon_session.h"

namespace salon::e2e {

class ToolStrokeSession : public SalonSession {
  protected:
    static constexpr std::size_t kTopStrands = 6;

    void SetUp() override {
        SalonSession::SetUp();
        top = TopOfTheHead(kTopStrands);
        ASSERT_EQ(top.size(), kTopStrands);
    }

    void PickTool(int key, ActiveTool tool) {
        input->InjectKeyDown(key);
        Step();
        input->InjectKeyUp(key);
        Step();
        ASSERT_EQ(SharedGameState::Instance().activeTool(), tool);
    }

    /// Down on the first strand's root, `framesPerRoot` frames resting on each root in turn;
    /// the finger stays down. `eachFrame` runs after every frame.
    template <typename EachFrame>
    void PassOverRoots(const std::vector<Hair*>& strands, int framesPerRoot, EachFrame eachFrame) {
        input->InjectFingerDown(0, Screen(strands.front()->transform()->position()));
        Step();
        for (const Hair* hair : strands)
            for (int frame = 0; frame < framesPerRoot; ++frame) {
                input->InjectFingerMove(0, Screen(hair->transform()->position()));
                Step();
                eachFrame();
            }
    }
    void PassOverRoots(const std::vector<Hair*>& strands, int framesPerRoot) {
        PassOverRoots(strands, framesPerRoot, [] {});
    }
    void Lift(const Hair* over) {
        input->InjectFingerUp(0, Screen(over->transform()->position()));
        Step();
    }

    /// The strands along the top of the head, left to right.
    std::vector<Hair*> top;

  private:
    std::vector<Hair*> TopOfTheHead(std::size_t count) const {
        std::vector<Hair*> front;
        for (Hair* hair : holder->hairs)
            if (hair->transform()->position().z > -0.1f) front.push_back(hair);
        const auto rootY = [](const Hair* h) { return h->transform()->position().y; };
        std::sort(front.begin(), front.end(),
                  [&](const Hair* a, const Hair* b) { return rootY(a) > rootY(b); });
        front.resize(std::min(count, front.size()));
        std::sort(front.begin(), front.end(), [](const Hair* a, const Hair* b) {
            return a->transform()->position().x < b->transform()->position().x;
        });
        return front;
    }
};

}  // namespace salon::e2e
