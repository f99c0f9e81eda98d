#pragma once
// A 1280 x 800 engine with input, one screen canvas (scale 1) and an event system, and
// helpers that place elements and drive a finger through whole frames.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::test {

class UiTestScene : public testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    UiTestScene() : input(Input::Install(eng)) {
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    /// An element under `parent` with its lower left corner at `lowerLeft` (parent-relative
    /// when the parent's pivot is at its lower left, as with Place's own elements).
    template <typename T = Image>
    T* Place(GameObject* parent, glm::vec2 lowerLeft, glm::vec2 size,
             const char* name = "Element") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        T* t = go->AddComponent<T>();
        RectTransform* rt = go->GetComponent<RectTransform>();
        if (!rt) rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(lowerLeft);
        return t;
    }
    template <typename T = Image>
    T* Place(glm::vec2 lowerLeft, glm::vec2 size, const char* name = "Element") {
        return Place<T>(canvasObject, lowerLeft, size, name);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng.Step(kDt);
    }
    void Down(glm::vec2 p) {
        input.InjectFingerDown(0, p);
        Step();
    }
    void Move(glm::vec2 p) {
        input.InjectFingerMove(0, p);
        Step();
    }
    void Up(glm::vec2 p) {
        input.InjectFingerUp(0, p);
        Step();
    }
    /// Down at `from`, moves in `steps` equal steps (one per frame) to `to`, and up there.
    void Swipe(glm::vec2 from, glm::vec2 to, int steps = 4) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / float(steps)));
        Up(to);
    }

    Engine eng;
    Input& input;
    GameObject* canvasObject;
    Canvas* canvas;
    EventSystem* eventSystem;
};

}  // namespace engine::test
