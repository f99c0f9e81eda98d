#pragma once
// How the grown-ups' panel answers a touch: the element pops and a click sounds.
namespace engine {
class GameObject;
}

namespace salon {

void AnswerTouch(engine::GameObject* element);

}  // namespace salon
