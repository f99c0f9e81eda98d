#pragma once
// A 64-bit FNV-1a hash built up value by value: what a cached picture was drawn from, to
// tell on a later frame whether any of it changed. Feed fields, not structs with padding.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class ContentHash {
  public:
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= kPrime;
        }
    }
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&value, sizeof value);
    }
    std::uint64_t value() const { return value_; }

  private:
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t value_ = 14695981039346656037ull;
};

}  // namespace engine
