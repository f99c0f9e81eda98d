/*
 * Keeps running totals of game objects and components, with one tally per component type, in a
 * single process-wide Tallies. Attaching a component raises its type's counter and returns that
 * counter's address, which must be handed back when the component is freed.
 */
#include "engine/core/live_objects.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/core/component_registry.h"

namespace engine {
namespace {

struct TypeTally {
    std::string name;
    std::size_t count = 0;
};

struct Tallies {
    std::size_t gameObjects = 0;
    std::size_t components = 0;
    // Node-based: the counters' addresses stay put while types are added.
    std::unordered_map<std::type_index, TypeTally> byType;
};

Tallies& TheTallies() {
    // Never freed: components held by other statics may go after it at exit.
    static Tallies* tallies = new Tallies;
    return *tallies;
}

}  // namespace

std::size_t LiveObjects::gameObjects() {
    return TheTallies().gameObjects;
}

std::size_t LiveObjects::components() {
    return TheTallies().components;
}

std::vector<ComponentTypeCount> LiveObjects::MostNumerousComponents(std::size_t limit) {
    std::vector<ComponentTypeCount> out;
    for (const auto& [type, tally] : TheTallies().byType)
        if (tally.count > 0) out.push_back({tally.name, tally.count});
    auto more = [](const ComponentTypeCount& a, const ComponentTypeCount& b) {
        // Ties go by name, because the hash map yields types in no fixed order.
        return a.count != b.count ? a.count > b.count : a.type < b.type;
    };
    // Capped at the list's size, or partial_sort would be given a position past the end.
    const std::size_t kept = std::min(limit, out.size());
    std::partial_sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(kept), out.end(),
                      more);
    out.resize(kept);
    return out;
}

void LiveObjects::GameObjectMade() {
    ++TheTallies().gameObjects;
}

void LiveObjects::GameObjectFreed() {
    --TheTallies().gameObjects;
}

std::size_t* LiveObjects::ComponentAttached(const Component& component) {
    Tallies& tallies = TheTallies();
    ++tallies.components;
    // typeid gives the dynamic type behind the reference, so each derived class has its own tally.
    auto [it, added] = tallies.byType.try_emplace(std::type_index(typeid(component)));
    if (added) it->second.name = ComponentRegistry::ReadableNameOf(component);
    ++it->second.count;
    return &it->second.count;
}

void LiveObjects::ComponentFreed(std::size_t* typeCount) {
    // Null means no counter was raised, so neither total is lowered.
    if (!typeCount) return;
    --TheTallies().components;
    --*typeCount;
}

}  // namespace engine
