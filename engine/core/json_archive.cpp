/*
 * Turns named fields into JSON and back for code that walks its members through an Archive. On
 * reading, each Field overload goes to Read, which looks up the key, lets the FromJson overload
 * for that type check the form and convert, and warns when it refuses. A reader holding a resolver
 * skips plain fields and fills only object references, so loading takes two readers over the same
 * JSON, values first. On writing, ToJson or Refer makes the value and fields_ keeps it under its
 * name. Record lists open a nested archive per entry, in the same mode as the outer one.
 */
#include "engine/core/json_archive.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Integers pass as well, so 2 reads as 2.0f; on refusal `out` is left untouched.
bool Number(const json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

// The array must hold exactly N numbers. They are gathered in a temporary first, so that [1, 2,
// "x"] fails without having overwritten the first two values of `out`.
template <int N>
bool Floats(const json& j, float* out) {
    if (!j.is_array() || j.size() != N) return false;
    float tmp[N];
    for (int i = 0; i < N; ++i)
        if (!Number(j[i], tmp[i])) return false;
    std::copy(tmp, tmp + N, out);
    return true;
}

// `values` must point at N consecutive floats.
template <int N>
json FloatArray(const float* values) {
    json out = json::array();
    for (int i = 0; i < N; ++i) out.push_back(JsonFloat(values[i]));
    return out;
}

// One reader and one writer per value form; Read/Write below add the warnings.
bool FromJson(const json& j, bool& v) {
    if (!j.is_boolean()) return false;
    v = j.get<bool>();
    return true;
}
bool FromJson(const json& j, int& v) {
    // Only numbers written as integers pass: 2.0 is refused rather than rounded.
    if (!j.is_number_integer()) return false;
    v = j.get<int>();
    return true;
}
bool FromJson(const json& j, float& v) {
    return Number(j, v);
}
bool FromJson(const json& j, std::string& v) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
}
bool FromJson(const json& j, glm::vec2& v) {
    // Relies on the vector's floats lying side by side in memory, starting at x; the other vectors
    // and Color are read the same way.
    return Floats<2>(j, &v.x);
}
bool FromJson(const json& j, glm::vec3& v) {
    return Floats<3>(j, &v.x);
}
bool FromJson(const json& j, glm::vec4& v) {
    return Floats<4>(j, &v.x);
}
bool FromJson(const json& j, glm::quat& v) {
    // Copied member by member, since the order in which glm stores a quaternion depends on its
    // configuration, while the JSON order is fixed as x, y, z, w.
    float xyzw[4];
    if (!Floats<4>(j, xyzw)) return false;
    v.x = xyzw[0];
    v.y = xyzw[1];
    v.z = xyzw[2];
    v.w = xyzw[3];
    return true;
}
bool FromJson(const json& j, Color& v) {
    return Floats<4>(j, &v.r);
}
bool FromJson(const json& j, Color32& v) {
    if (!j.is_array() || j.size() != 4) return false;
    std::uint8_t rgba[4];
    for (int i = 0; i < 4; ++i) {
        // The range is tested before narrowing to a byte, where 256 would turn into 0.
        if (!j[i].is_number_integer() || j[i].get<int>() < 0 || j[i].get<int>() > 255) return false;
        rgba[i] = static_cast<std::uint8_t>(j[i].get<int>());
    }
    v = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}
bool FromJson(const json& j, std::vector<std::string>& v) {
    if (!j.is_array()) return false;
    // Filled aside and moved in at the end, so an entry of the wrong type halfway through leaves
    // `v` as it was.
    std::vector<std::string> out;
    for (const json& e : j) {
        if (!e.is_string()) return false;
        out.push_back(e.get<std::string>());
    }
    v = std::move(out);
    return true;
}
bool FromJson(const json& j, std::vector<float>& v) {
    if (!j.is_array()) return false;
    std::vector<float> out(j.size());
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!Number(j[i], out[i])) return false;
    v = std::move(out);
    return true;
}

json ToJson(bool v) {
    return v;
}
json ToJson(int v) {
    return v;
}
json ToJson(float v) {
    return JsonFloat(v);
}
json ToJson(const std::string& v) {
    return v;
}
json ToJson(const glm::vec2& v) {
    return FloatArray<2>(&v.x);
}
json ToJson(const glm::vec3& v) {
    return FloatArray<3>(&v.x);
}
json ToJson(const glm::vec4& v) {
    return FloatArray<4>(&v.x);
}
json ToJson(const glm::quat& v) {
    // The same x, y, z, w order that FromJson expects, whatever order glm stores.
    const float xyzw[4] = {v.x, v.y, v.z, v.w};
    return FloatArray<4>(xyzw);
}
json ToJson(const Color& v) {
    return FloatArray<4>(&v.r);
}
json ToJson(const Color32& v) {
    return json::array({v.r, v.g, v.b, v.a});
}
json ToJson(const std::vector<std::string>& v) {
    return v;
}
json ToJson(const std::vector<float>& v) {
    json out = json::array();
    for (float f : v) out.push_back(JsonFloat(f));
    return out;
}

}  // namespace

json JsonFloat(float value) {
    // The shortest form of a float is well under 32 characters, so the terminator written at `end`
    // stays inside the buffer.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    // Parsing the short text as a double is what keeps it short: 0.1f becomes the text "0.1", then
    // the double nearest 0.1, which dumps as 0.1. Widening the float directly would carry its
    // rounding error into the file.
    return std::strtod(buffer, nullptr);
}

// Keeps a reference to `fields`, so that JSON must outlive the archive. Leaving resolve_ empty is
// what selects the values pass.
JsonReadArchive::JsonReadArchive(const json& fields, std::string context)
    : fields_(fields), context_(std::move(context)) {}

// The mode is read off resolve_ itself, so an empty resolver here would give a values pass.
JsonReadArchive::JsonReadArchive(const json& fields, std::string context, Resolver resolve)
    : fields_(fields), context_(std::move(context)), resolve_(std::move(resolve)) {}

template <typename T>
void JsonReadArchive::Read(const char* name, T& value) {
    // With a resolver set, plain fields have had their turn in the values pass; reading them again
    // would repeat each warning.
    if (resolve_ || !fields_.is_object()) return;
    auto it = fields_.find(name);
    if (it == fields_.end()) return;
    // FromJson leaves `value` alone when it refuses, which is how the default survives. The dump
    // replaces invalid UTF-8, as nlohmann would otherwise throw while the warning is being built.
    if (!FromJson(*it, value))
        Log::Warning("field '" + std::string(name) + "' of " + context_ + " has the wrong form: " +
                     it->dump(-1, ' ', false, json::error_handler_t::replace));
}

void JsonReadArchive::Field(const char* name, bool& value) {
    Read(name, value);
}
void JsonReadArchive::Field(const char* name, int& value) {
    Read(name, value);
}
void JsonReadArchive::Field(const char* name, float& value) {
    Read(name, value);
}
void JsonReadArchive::Field(const char* name, std::string& value) {
    Read(name, value);
}
void JsonReadArchive::Field(const char* name, glm::vec2& value) {
    Read(name, value);
}
void JsonReadArchive::Field(const char* name, glm::vec3& value) {
    Read(name, value);
}
void JsonReadArchive::Field(const char* name, glm::vec4& value) {
    Read(name, value);
}
void JsonReadArchive::Field(const char* name, glm::quat& value) {
    Read(name, value);
}
void JsonReadArchive::Field(const char* name, Color& value) {
    Read(name, value);
}
void JsonReadArchive::Field(const char* name, Color32& value) {
    Read(name, value);
}
void JsonReadArchive::Field(const char* name, std::vector<std::string>& value) {
    Read(name, value);
}
void JsonReadArchive::Field(const char* name, std::vector<float>& value) {
    Read(name, value);
}

void JsonReadArchive::ObjectField(const char* name, Object*& value) {
    // The reverse of the test in Read: without a resolver, references are left for the second
    // pass.
    if (!resolve_ || !fields_.is_object()) return;
    auto it = fields_.find(name);
    if (it == fields_.end()) return;
    // A missing key keeps the pointer, an explicit null clears it, and a reference the resolver
    // cannot match stores whatever the resolver returned.
    value = it->is_null() ? nullptr : resolve_(*it, name);
}

void JsonReadArchive::ObjectListField(const char* name, std::vector<Object*>& values) {
    if (!resolve_ || !fields_.is_object()) return;
    auto it = fields_.find(name);
    if (it == fields_.end()) return;
    if (!it->is_array()) {
        Log::Warning("field '" + std::string(name) + "' of " + context_ + " is not a list");
        return;
    }
    // Cleared only once the JSON is known to be a list, so a malformed field keeps the old
    // entries. Null entries are kept as null pointers, so positions match the JSON.
    values.clear();
    for (const json& entry : *it)
        values.push_back(entry.is_null() ? nullptr : resolve_(entry, name));
}

void JsonReadArchive::RecordListField(const char* name, std::size_t count,
                                      const std::function<void(std::size_t)>& resize,
                                      const std::function<void(std::size_t, Archive&)>& record) {
    // Unlike the other fields, this one does work in both passes, because a record may hold plain
    // values and references alike.
    if (!fields_.is_object()) return;
    auto it = fields_.find(name);
    if (it == fields_.end()) return;
    if (!it->is_array()) {
        // Reported in the values pass only, or the same field would be warned about twice.
        if (!resolve_)
            Log::Warning("field '" + std::string(name) + "' of " + context_ + " is not a list");
        return;
    }
    // The references pass walks the records the values pass made.
    if (!resolve_) {
        // The JSON decides the length here and the caller's `count` is replaced; `resize` must
        // make the records before `record` is called on them.
        count = it->size();
        resize(count);
    }
    // In the references pass `count` is the caller's, so both bounds are needed: with 2 records
    // and 3 JSON entries, only the first 2 are visited.
    for (std::size_t i = 0; i < count && i < it->size(); ++i) {
        // Entry 1 of a field "stops" is named "stops[1] of ..." in warnings, and nested lists
        // stack these prefixes.
        const std::string context = name + ("[" + std::to_string(i) + "] of ") + context_;
        // The resolver is handed on, so the nested reader runs the same pass as this one.
        JsonReadArchive entry = resolve_ ? JsonReadArchive((*it)[i], context, resolve_)
                                         : JsonReadArchive((*it)[i], context);
        record(i, entry);
    }
}

JsonWriteArchive::JsonWriteArchive(Referrer refer) : refer_(std::move(refer)) {}

// Writing a name a second time replaces the earlier value.
void JsonWriteArchive::Field(const char* name, bool& value) {
    fields_[name] = ToJson(value);
}
void JsonWriteArchive::Field(const char* name, int& value) {
    fields_[name] = ToJson(value);
}
void JsonWriteArchive::Field(const char* name, float& value) {
    fields_[name] = ToJson(value);
}
void JsonWriteArchive::Field(const char* name, std::string& value) {
    fields_[name] = ToJson(value);
}
void JsonWriteArchive::Field(const char* name, glm::vec2& value) {
    fields_[name] = ToJson(value);
}
void JsonWriteArchive::Field(const char* name, glm::vec3& value) {
    fields_[name] = ToJson(value);
}
void JsonWriteArchive::Field(const char* name, glm::vec4& value) {
    fields_[name] = ToJson(value);
}
void JsonWriteArchive::Field(const char* name, glm::quat& value) {
    fields_[name] = ToJson(value);
}
void JsonWriteArchive::Field(const char* name, Color& value) {
    fields_[name] = ToJson(value);
}
void JsonWriteArchive::Field(const char* name, Color32& value) {
    fields_[name] = ToJson(value);
}
void JsonWriteArchive::Field(const char* name, std::vector<std::string>& value) {
    fields_[name] = ToJson(value);
}
void JsonWriteArchive::Field(const char* name, std::vector<float>& value) {
    fields_[name] = ToJson(value);
}

json JsonWriteArchive::Refer(Object* target) const {
    // refer_ is never called for a null target, so it can take a reference.
    return target && refer_ ? refer_(*target) : json(nullptr);
}

void JsonWriteArchive::ObjectField(const char* name, Object*& value) {
    fields_[name] = Refer(value);
}

void JsonWriteArchive::ObjectListField(const char* name, std::vector<Object*>& values) {
    json out = json::array();
    // Null targets are written as null rather than skipped, so the list keeps its length and order
    // when read back.
    for (Object* o : values) out.push_back(Refer(o));
    fields_[name] = std::move(out);
}

// `resize` is left unused: the records exist already and `count` says how many there are.
void JsonWriteArchive::RecordListField(const char* name, std::size_t count,
                                       const std::function<void(std::size_t)>&,
                                       const std::function<void(std::size_t, Archive&)>& record) {
    json out = json::array();
    for (std::size_t i = 0; i < count; ++i) {
        // Each record gets its own writer and thus its own JSON object, with the same referrer, so
        // references inside records are written like those outside.
        JsonWriteArchive entry(refer_);
        record(i, entry);
        out.push_back(std::move(entry.fields()));
    }
    fields_[name] = std::move(out);
}

}  // namespace engine
