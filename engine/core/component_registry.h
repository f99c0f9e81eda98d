#pragma once
// Type names and factories of the components that scene files, prefabs, clones and the state
// dump can carry. Each module registers its components in one function (RegisterXComponents,
// called from RegisterEngineComponents in platform/engine_components.h); no static initialisers,
// since a static library drops those that nothing references.
//
//   ComponentRegistry::Register<Spinner>();     // the name from ENGINE_COMPONENT_NAME(Spinner)
//   ComponentRegistry::Register<Dial>("Dial");  // a name given at the call instead
//
// The fields themselves go through Component::Reflect(Archive&).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    /// Registers T (default-constructible) under `typeName`. Registering again, under the same
    /// or another name, replaces the earlier entry, so registration functions may run twice.
    template <typename T>
    static void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(std::is_default_constructible_v<T>, "a registered component needs T()");
        RegisterFactory(std::move(typeName), std::type_index(typeid(T)),
                        [] { return std::unique_ptr<Component>(new T()); });
    }

    /// Registers T under the name it gives itself with ENGINE_COMPONENT_NAME (component.h).
    template <typename T>
    static void Register() {
        static_assert(std::is_same_v<decltype(&T::typeName), const char* (T::*)() const>,
                      "T names itself with ENGINE_COMPONENT_NAME, not only a base of it");
        Register<T>(T::kTypeName);
    }

    /// A new component of that type, or null when the name is not registered.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool IsRegistered(std::string_view typeName);
    /// The name the component's exact type is registered under, or "".
    static std::string_view NameOf(const Component& component);
    /// NameOf, else the component's typeName(), else its C++ type name (for the dump and logs).
    static std::string ReadableNameOf(const Component& component);
    /// Every registered name, sorted.
    static std::vector<std::string> Names();

  private:
    static void RegisterFactory(std::string typeName, std::type_index type, Factory factory);
};

}  // namespace engine
