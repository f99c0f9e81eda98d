/*
 * Gives each object a unique id and a shared liveness record, which its destructor clears for
 * handles.
 */
#include "engine/core/object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> gNextInstanceId{1};
}

Object::Object() : liveness_(std::make_shared<detail::Liveness>()), instanceId_(gNextInstanceId++) {
    liveness_->object = this;
}

Object::~Object() {
    liveness_->object = nullptr;
}

}  // namespace engine
