#pragma once
// Readable C++ type names for log messages and the state dump ("salon::Hair", not "N5salon4HairE").
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

/// From a name as std::type_info::name() gives it.
std::string ReadableTypeName(const char* mangledName);
inline std::string ReadableTypeName(const std::type_info& type) {
    return ReadableTypeName(type.name());
}
inline std::string ReadableTypeName(std::type_index type) {
    return ReadableTypeName(type.name());
}

}  // namespace engine
