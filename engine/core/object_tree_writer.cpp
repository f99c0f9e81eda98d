/*
 * Turns live object trees into scene-file JSON in two passes. Write first numbers the objects
 * below the given roots, then WriteNode recurses through the hierarchy and emits each object with
 * its components. A component's fields come from its own Reflect, run against an archive that is
 * handed Refer for object references, and Refer looks targets up in the numbers of the first pass.
 * That table stays in the writer until the next Write clears it.
 */
#include "engine/core/object_tree_writer.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/json_archive.h"
#include "engine/core/log.h"

namespace engine {

using json = nlohmann::json;

// The rotation goes out as x, y, z, w, while glm's quaternion constructor takes w first, so code
// that reads it back has to reorder.
json ObjectTreeWriter::Placement(const glm::vec3& p, const glm::quat& r, const glm::vec3& s) {
    return {
        {"position", json::array({JsonFloat(p.x), JsonFloat(p.y), JsonFloat(p.z)})},
        {"rotation", json::array({JsonFloat(r.x), JsonFloat(r.y), JsonFloat(r.z), JsonFloat(r.w)})},
        {"scale", json::array({JsonFloat(s.x), JsonFloat(s.y), JsonFloat(s.z)})}};
}

ObjectTreeWriter::ObjectTreeWriter(Options options) : options_(std::move(options)) {}

json ObjectTreeWriter::Write(const std::vector<const GameObject*>& roots) {
    // Ids first, so a reference to an object written later is still known.
    ids_.clear();
    for (const GameObject* root : roots)
        root->VisitDepthFirst(true, [&](GameObject& go) {
            // The size is read before the insertion, so the first object gets 1. An object reached
            // twice, say through a root that lies below another root, keeps its first number.
            ids_.emplace(&go, static_cast<int>(ids_.size()) + 1);
            return true;
        });
    json nodes = json::array();
    for (const GameObject* root : roots) nodes.push_back(WriteNode(*root));
    return nodes;
}

json ObjectTreeWriter::WriteNode(const GameObject& go) {
    const Transform& t = *go.transform();
    // at() throws for an object without a number, so the visit in Write and this recursion must
    // cover the same objects.
    json node = {{"id", ids_.at(&go)},
                 {"name", go.name()},
                 {"tag", go.tag()},
                 {"layer", go.layer()},
                 {"active", go.activeSelf()},
                 {"transform", Placement(t.localPosition(), t.localRotation(), t.localScale())},
                 {"components", WriteComponents(go)}};
    if (t.childCount() > 0) {
        json children = json::array();
        for (const Transform* child : t.children())
            children.push_back(WriteNode(*child->gameObject()));
        node["children"] = std::move(children);
    }
    // Runs after the children are attached, so the callback sees the whole subtree, and a child is
    // decorated before its parent.
    if (options_.decorate) options_.decorate(go, node);
    return node;
}

json ObjectTreeWriter::WriteComponents(const GameObject& go) {
    json list = json::array();
    for (const auto& c : go.components()) {
        // The transform is already in the node under its own key, and a component waiting to be
        // destroyed must not come back in a copy.
        if (c.get() == go.transform() || c->destroyRequested()) continue;
        std::string type(ComponentRegistry::NameOf(*c));
        if (type.empty()) {
            type = ComponentRegistry::ReadableNameOf(*c);
            if (options_.registeredOnly) {
                Log::Warning(type + " on '" + go.name() + "' is not registered and is not copied");
                continue;
            }
        }
        JsonWriteArchive fields([this](Object& target) { return Refer(target); });
        c->Reflect(fields);
        list.push_back({{"type", std::move(type)},
                        {"enabled", c->enabled()},
                        {"fields", std::move(fields.fields())}});
    }
    return list;
}

json ObjectTreeWriter::Refer(Object& target) {
    auto* component = dynamic_cast<Component*>(&target);
    const GameObject* owner =
        component ? component->gameObject() : dynamic_cast<GameObject*>(&target);
    // A target that is neither a component nor a game object has no owner and takes the same way
    // out as an object that was not numbered.
    auto id = owner ? ids_.find(owner) : ids_.end();
    if (id == ids_.end()) return options_.outside ? options_.outside(target) : json(nullptr);
    json reference = {{"ref", id->second}};
    if (!component) return reference;
    std::string type = ComponentRegistry::ReadableNameOf(*component);
    int index = 0;
    for (const auto& c : owner->components()) {
        if (c.get() == component) break;
        if (ComponentRegistry::ReadableNameOf(*c) == type) ++index;
    }
    reference["component"] = std::move(type);
    if (index > 0) reference["index"] = index;
    return reference;
}

}  // namespace engine
