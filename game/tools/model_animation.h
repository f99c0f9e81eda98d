#pragma once
// The animation player of a tool's model object, shared by the table tools and the ones used
// where they stand.
#include "engine/core/object.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace salon {

/// Null when the object is gone or has no Animation.
engine::Animation* AnimationOf(const engine::Ref<engine::GameObject>& object);

}  // namespace salon
