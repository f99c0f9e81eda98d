#pragma once
// Base of everything the game can destroy (game objects and components), and the weak handle
// `Ref<T>` that reads as null once its target is gone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
/// Shared between an object and all handles to it; the object clears it when it dies.
struct Liveness {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the life of the process; never reused.
    std::uint64_t instanceId() const { return instanceId_; }
    /// True once Destroy was requested (the object still exists until the end of the update).
    bool destroyRequested() const { return destroyRequested_; }

    const std::shared_ptr<detail::Liveness>& liveness() const { return liveness_; }

  protected:
    friend class Engine;
    friend class GameObject;
    void MarkDestroyRequested() { destroyRequested_ = true; }

  private:
    std::shared_ptr<detail::Liveness> liveness_;
    std::uint64_t instanceId_;
    bool destroyRequested_ = false;
};

/// Weak handle: `get()` is null once the target was destroyed. Copy it freely; it never keeps
/// the target alive.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life_(target ? static_cast<const Object*>(target)->liveness() : nullptr) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { life_.reset(); }

  private:
    std::shared_ptr<detail::Liveness> life_;
};

}  // namespace engine
