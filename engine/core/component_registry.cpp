/*
 * Maps component type names to factories and C++ types back to names, in one shared registry. The
 * two maps mirror each other: RegisterFactory is the one place that edits them, and each lookup
 * reads the side it needs.
 */
#include "engine/core/component_registry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/type_name.h"

namespace engine {

namespace {

struct Entry {
    std::type_index type;
    ComponentRegistry::Factory factory;
};

struct Registry {
    std::map<std::string, Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentRegistry::RegisterFactory(std::string typeName, std::type_index type,
                                        Factory factory) {
    Registry& r = TheRegistry();
    // Both stale halves go before the new pair is stored. If type A was "Dial" and now takes
    // "Knob", which type B held, "Dial" leaves byName and B leaves byType, so neither map keeps an
    // outdated partner.
    if (auto old = r.byType.find(type); old != r.byType.end()) r.byName.erase(old->second);
    if (auto old = r.byName.find(typeName); old != r.byName.end()) r.byType.erase(old->second.type);
    r.byType.insert_or_assign(type, typeName);
    r.byName.insert_or_assign(std::move(typeName), Entry{type, std::move(factory)});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    const Registry& r = TheRegistry();
    auto it = r.byName.find(typeName);
    return it == r.byName.end() ? nullptr : it->second.factory();
}

bool ComponentRegistry::IsRegistered(std::string_view typeName) {
    return TheRegistry().byName.contains(typeName);
}

std::string_view ComponentRegistry::NameOf(const Component& component) {
    const Registry& r = TheRegistry();
    auto it = r.byType.find(std::type_index(typeid(component)));
    // The view points into the string held by byType, so it is valid only until that type is
    // registered again or another type takes its name.
    return it == r.byType.end() ? std::string_view() : std::string_view(it->second);
}

std::string ComponentRegistry::ReadableNameOf(const Component& component) {
    if (std::string_view name = NameOf(component); !name.empty()) return std::string(name);
    if (const char* own = component.typeName(); own && *own) return own;
    return ReadableTypeName(typeid(component));
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : TheRegistry().byName) out.push_back(name);
    return out;
}

}  // namespace engine
