/*
 * Builds game objects in a scene from a JSON tree. Build makes an object, or a whole prefab
 * through a nested reader, and Fill applies its fields, records its id, adds its components and
 * recurses into its children. Components are only queued in pending_ at that point; Finish then
 * runs Reflect over all of them, once for values and once for references, which Resolve looks up
 * by id. Finish must therefore follow the last Build, while the JSON is still alive. Bad input
 * gives a warning and is left out, and the rest goes on loading.
 */
#include "engine/core/object_tree_reader.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/json_archive.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Deep enough for any real nesting; a prefab that contains itself stops here.
constexpr int kMaxPrefabDepth = 16;

// Static because AddComponent queues a pointer to it that is used later, in Finish.
const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}

// Whether `value` nests at most `levels` deep; dumping recurses once per level.
bool Shallow(const json& value, int levels) {
    // Plain values pass at any level. With one level allowed, [1, 2] passes and [[1]] does not.
    if (!value.is_structured()) return true;
    if (levels == 0) return false;
    return std::all_of(value.begin(), value.end(),
                       [levels](const json& inner) { return Shallow(inner, levels - 1); });
}

std::string Brief(const json& value) {
    // Values nested too deeply are shown as a stub, so that a warning about hostile nesting does
    // not itself recurse without bound.
    if (!Shallow(value, 8)) return value.is_array() ? "[...]" : "{...}";
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(Scene& scene, std::string source)
    : scene_(scene), source_(std::move(source)), budget_(ownBudget_) {}

// For the content of one prefab. Depth and the instance budget carry on from the outer reader, so
// nesting prefabs does not restart the limits, but ids_ starts empty, so equal ids in two prefabs
// do not clash.
ObjectTreeReader::ObjectTreeReader(ObjectTreeReader& outer, std::string source)
    : scene_(outer.scene_),
      source_(std::move(source)),
      prefabDepth_(outer.prefabDepth_ + 1),
      depth_(outer.depth_),
      budget_(outer.budget_) {}

std::string ObjectTreeReader::Named(std::string_view name) const {
    std::string out;
    out.append("'").append(name).append("' in ").append(source_);
    return out;
}

std::string ObjectTreeReader::Where(const GameObject& go) const {
    return Named(go.name());
}

// For warnings raised before a game object exists; a node without a string name is shown as '?'.
std::string ObjectTreeReader::Where(const json& node) const {
    auto name = node.find("name");
    return Named(name != node.end() && name->is_string() ? name->get_ref<const std::string&>()
                                                         : "?");
}

// Returns null when the node is left out; its children are then not built either.
GameObject* ObjectTreeReader::Build(const json& node, Transform* parent) {
    if (!node.is_object()) {
        Log::Warning("not an object node in " + source_ + ": " + Brief(node));
        return nullptr;
    }
    // depth_ grows with each level of children and is passed into prefab readers, so this bounds
    // the recursion across both.
    if (depth_ >= kMaxDepth) {
        Log::Warning(Where(node) + " is nested more than " + std::to_string(kMaxDepth) +
                     " levels deep; it and everything below it are left out");
        return nullptr;
    }
    const bool instance = node.contains("prefab");
    GameObject* go = instance ? BuildPrefabInstance(node, parent) : CreateObject(parent);
    if (!go) return nullptr;
    // For an instance this lays the node's own fields over what the prefab set. The "inside"
    // entries come last, so their paths are searched after the node's names and added children are
    // in place.
    Fill(*go, node);
    if (instance) FillInside(*go, node);
    return go;
}

// Also used by FillInside, so an "inside" entry may carry the same keys as a node: fields, id,
// components and children.
void ObjectTreeReader::Fill(GameObject& go, const json& node) {
    ApplyObjectFields(go, node);
    RegisterId(go, node);
    AddComponents(go, node);
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) {
            Log::Warning("\"children\" of " + Where(go) + " is not a list");
        } else {
            // Raised only around the children, so siblings share one depth and the count is back
            // to its old value afterwards.
            ++depth_;
            for (const json& child : *children) Build(child, go.transform());
            --depth_;
        }
    }
}

void ObjectTreeReader::FillInside(GameObject& root, const json& node) {
    auto inside = node.find("inside");
    if (inside == node.end()) return;
    if (!inside->is_array()) {
        Log::Warning("\"inside\" of " + Where(root) + " is not a list");
        return;
    }
    for (const json& entry : *inside) {
        // For an entry that is not an object, `path` is set to the end iterator, so the test below
        // covers both that case and a missing key.
        auto path = entry.is_object() ? entry.find("path") : entry.end();
        if (path == entry.end() || !path->is_string()) {
            Log::Warning("an \"inside\" entry of " + Where(root) + " has no path: " + Brief(entry));
            continue;
        }
        const std::string& names = path->get_ref<const std::string&>();
        Transform* at = root.transform();
        // Walks one name per step. For "arm/hand", the first step takes characters 0 to 3 and
        // finds "arm", the next starts at 4 and finds "hand", then `from` is 9, past the size of
        // 8, and the loop ends. A name that is not found makes `at` null and stops the walk early.
        for (std::size_t from = 0; at && from <= names.size();) {
            const std::size_t to = std::min(names.find('/', from), names.size());
            at = at->Find(std::string_view(names).substr(from, to - from));
            from = to + 1;
        }
        if (!at) {
            Log::Warning("nothing at \"" + names + "\" inside " + Where(root));
            continue;
        }
        Fill(*at->gameObject(), entry);
    }
}

GameObject* ObjectTreeReader::CreateObject(Transform* parent) {
    GameObject* go = GameObject::CreateIn(scene_, "GameObject");
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

GameObject* ObjectTreeReader::BuildPrefabInstance(const json& node, Transform* parent) {
    const json& path = node["prefab"];
    if (!path.is_string()) {
        Log::Warning("\"prefab\" of " + Where(node) + " is not a resource path: " + Brief(path));
        return nullptr;
    }
    // Checked before loading, so a prefab that contains itself ends here with a warning instead of
    // recursing on.
    if (prefabDepth_ >= kMaxPrefabDepth) {
        Log::Warning("prefab " + path.get<std::string>() +
                     " nested too deep (does it contain itself?) at " + Where(node));
        return nullptr;
    }
    // Counted before the load, so an instance whose prefab turns out to be missing uses up budget
    // too.
    if (!TakePrefabInstance(node)) return nullptr;
    std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(path.get<std::string>());
    if (!prefab) {
        Log::Warning("missing prefab " + path.get<std::string>() + " for " + Where(node));
        return nullptr;
    }
    // The prefab's ids are its own; its fields are filled now, its Awake waits for ours.
    ObjectTreeReader inner(*this, prefab->source);
    // The prefab's root becomes the instance itself and goes straight under `parent`. It is null
    // if the root node could not be built.
    GameObject* root = inner.Build(prefab->root, parent);
    // Has to run before returning: the queued components point into the JSON held by `prefab`, and
    // their references need the ids held by `inner`.
    inner.Finish();
    return root;
}

bool ObjectTreeReader::TakePrefabInstance(const json& node) {
    // The depth limit alone would not do: a prefab holding two copies of itself doubles at each
    // level, so 16 levels could mean tens of thousands of instances.
    if (budget_.prefabInstances < kMaxPrefabInstances) {
        ++budget_.prefabInstances;
        return true;
    }
    // Said once: a prefab that multiplies itself would repeat it thousands of times.
    if (!budget_.warned)
        Log::Warning("more than " + std::to_string(kMaxPrefabInstances) + " prefab instances at " +
                     Where(node) + "; the rest are left out");
    budget_.warned = true;
    return false;
}

void ObjectTreeReader::RegisterId(GameObject& go, const json& node) {
    auto id = node.find("id");
    if (id == node.end()) return;
    if (!id->is_number_integer()) {
        Log::Warning("\"id\" of " + Where(go) + " is not an integer: " + Brief(*id));
        return;
    }
    // try_emplace keeps the first object under an id. The second one is still built, but
    // references to that id lead to the first.
    if (!ids_.try_emplace(id->get<std::int64_t>(), &go).second)
        Log::Warning("id " + Brief(*id) + " used twice in " + source_ + "; " + Where(go) +
                     " keeps none");
}

void ObjectTreeReader::ApplyObjectFields(GameObject& go, const json& node) {
    const std::string context = Where(node);
    JsonReadArchive values(node, context);
    // Starts from the object's present values, so a key missing from the node changes nothing. For
    // a prefab instance, that means what the prefab set stays in force.
    std::string name = go.name(), tag = go.tag();
    int layer = go.layer();
    bool active = go.activeSelf();
    values.Field("name", name);
    values.Field("tag", tag);
    values.Field("layer", layer);
    values.Field("active", active);
    if (layer < 0 || layer > 31)
        Log::Warning("layer " + std::to_string(layer) + " out of 0..31 at " + context);
    go.SetName(std::move(name));
    go.SetTag(std::move(tag));
    go.SetLayer(layer);
    go.SetActive(active);
    if (auto transform = node.find("transform"); transform != node.end()) {
        if (transform->is_object())
            ApplyTransform(go, *transform);
        else
            Log::Warning("\"transform\" of " + Where(go) + " is not an object");
    }
}

void ObjectTreeReader::ApplyTransform(GameObject& go, const json& transform) {
    Transform& t = *go.transform();
    JsonReadArchive values(transform, "the transform of " + Where(go));
    // Read from the transform first for the same reason: an absent or malformed key keeps its
    // part.
    glm::vec3 position = t.localPosition(), scale = t.localScale();
    glm::quat rotation = t.localRotation();
    values.Field("position", position);
    values.Field("rotation", rotation);
    values.Field("scale", scale);
    t.SetLocalPosition(position);
    // Normalizing a zero quaternion would divide by zero, so the old rotation is kept in that
    // case. Any other length is accepted: [0, 0, 0, 2] becomes [0, 0, 0, 1].
    if (glm::length(rotation) > 1e-6f)
        t.SetLocalRotation(glm::normalize(rotation));
    else
        Log::Warning("zero rotation in the transform of " + Where(go));
    t.SetLocalScale(scale);
    // Applied after "rotation", so "euler" wins when both are given. Without the key the rotation
    // is left alone, which spares it a needless trip through Euler angles.
    if (transform.contains("euler")) {
        glm::vec3 euler = t.localEulerAngles();
        values.Field("euler", euler);
        t.SetLocalEulerAngles(euler);
    }
}

void ObjectTreeReader::AddComponents(GameObject& go, const json& node) {
    auto list = node.find("components");
    if (list == node.end()) return;
    if (!list->is_array()) {
        Log::Warning("\"components\" of " + Where(go) + " is not a list");
        return;
    }
    for (const json& entry : *list) AddComponent(go, entry);
}

void ObjectTreeReader::AddComponent(GameObject& go, const json& entry) {
    // As in FillInside, `type` is the end iterator when the entry is not an object.
    auto type = entry.is_object() ? entry.find("type") : entry.end();
    if (!entry.is_object() || type == entry.end() || !type->is_string()) {
        Log::Warning("component without a type on " + Where(go) + ": " + Brief(entry));
        return;
    }
    const std::string typeName = type->get<std::string>();
    std::string context = typeName + " on " + Where(go);
    Component* component = nullptr;
    // An object has its transform from the start, so an entry of this type addresses the existing
    // one instead of making another.
    if (typeName == "Transform") {
        component = go.transform();
    } else if (auto made = ComponentRegistry::Create(typeName)) {
        component = go.AttachComponent(std::move(made), false);
    } else {
        Log::Warning("unknown component type '" + typeName + "' on " + Where(go));
        return;
    }
    // "enabled" sits in the entry beside "type", not among the "fields" that Reflect reads.
    JsonReadArchive flags(entry, context);
    bool enabled = true;
    flags.Field("enabled", enabled);
    // The transform is excepted, so "enabled" has no effect on it.
    if (component != go.transform()) component->SetEnabled(enabled);
    // A pointer into the caller's JSON, not a copy, so that JSON must stay alive and unchanged
    // until Finish. Without usable "fields", the component is still queued and keeps its defaults.
    const json* fields = &EmptyObject();
    if (auto f = entry.find("fields"); f != entry.end()) {
        if (f->is_object())
            fields = &*f;
        else
            Log::Warning("\"fields\" of " + context + " is not an object");
    }
    // Reflect waits for Finish because a reference may point at an object that comes later in the
    // tree.
    pending_.push_back({component, fields, std::move(context)});
}

void ObjectTreeReader::Finish() {
    // Values first for all, so a reference pass never sees a half-read component.
    for (const PendingComponent& p : pending_)
        if (Component* c = p.component.get()) {
            // Reached only while the component still exists; one destroyed since it was queued is
            // skipped. The second loop tests again, as Reflect runs component code in between.
            JsonReadArchive values(*p.fields, p.context);
            c->Reflect(values);
        }
    for (const PendingComponent& p : pending_)
        if (Component* c = p.component.get()) {
            // The resolver captures `p` by reference, which holds because the archive is gone
            // before the loop moves on.
            JsonReadArchive references(*p.fields, p.context,
                                       [&](const json& reference, const char* field) {
                                           return Resolve(reference, p.context, field);
                                       });
            c->Reflect(references);
        }
    // Emptied so that another Finish would not reflect the same components again; the ids stay
    // known.
    pending_.clear();
}

// Takes two forms: "instance" is looked up in outside_, and "ref" in this reader's own ids_,
// optionally narrowed to a component. "instance" is tried first. Whatever cannot be matched gives
// a warning and null.
Object* ObjectTreeReader::Resolve(const json& reference, const std::string& context,
                                  const char* field) {
    const std::string where = "field '" + std::string(field) + "' of " + context;
    if (reference.is_object()) {
        if (auto instance = reference.find("instance");
            instance != reference.end() && instance->is_number_unsigned()) {
            auto it = outside_.find(instance->get<std::uint64_t>());
            // The entry must exist and its target must still be alive.
            if (it != outside_.end() && it->second) return it->second.get();
            Log::Warning(where + " points at an object that is gone");
            return nullptr;
        }
        if (auto ref = reference.find("ref"); ref != reference.end() && ref->is_number_integer()) {
            auto it = ids_.find(ref->get<std::int64_t>());
            // The map holds handles, so an object destroyed since it was registered reads as null
            // and is reported like an unknown id.
            GameObject* go = it == ids_.end() ? nullptr : it->second.get();
            if (!go) {
                Log::Warning(where + " refers to unknown id " + Brief(*ref));
                return nullptr;
            }
            return reference.contains("component") ? ResolveComponent(*go, reference, where, field)
                                                   : go;
        }
    }
    Log::Warning(where + " is not a reference: " + Brief(reference));
    return nullptr;
}

Object* ObjectTreeReader::ResolveComponent(GameObject& go, const json& reference,
                                           const std::string& where, const char* field) {
    const json& type = reference["component"];
    // Without an "index", the first component of the type is meant.
    const json index = reference.value("index", json(0));
    if (!type.is_string() || !index.is_number_integer()) {
        Log::Warning(where + " is not a reference: " + Brief(reference));
        return nullptr;
    }
    int wanted = index.get<int>();
    // `wanted` drops only when the type matches, because && skips the right side otherwise. For
    // index 1, the first match lowers it from 1 to 0 and the second match, finding 0, is returned.
    for (const auto& c : go.components())
        if (ComponentRegistry::ReadableNameOf(*c) == type.get_ref<const std::string&>() &&
            wanted-- == 0)
            return c.get();
    // Reads the index from the JSON again, since the loop has counted `wanted` down. The number is
    // mentioned only above 0.
    Log::Warning(where + ": '" + go.name() + "' has no " + type.get<std::string>() +
                 (index.get<int>() > 0 ? " number " + Brief(index) : std::string()));
    return nullptr;
}

}  // namespace engine
