#pragma once
// A member that counts the instances of its owner alive, for the diagnostics: copies and moves
// of the owner count as new instances, so no owner needs counting constructors of its own.
//
//   class Mesh { ...  [[no_unique_address]] InstanceCounter<Mesh> counted_; };
//   InstanceCounter<Mesh>::alive();
//
// Plain integers: the engine makes and frees these on the main thread only.
#include <cstddef>

namespace engine {

template <typename Owner>
class InstanceCounter {
  public:
    InstanceCounter() { ++alive_; }
    InstanceCounter(const InstanceCounter&) { ++alive_; }
    InstanceCounter& operator=(const InstanceCounter&) { return *this; }
    ~InstanceCounter() { --alive_; }

    static std::size_t alive() { return alive_; }

  private:
    static inline std::size_t alive_ = 0;
};

}  // namespace engine
