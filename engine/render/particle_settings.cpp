/*
 * Reads and writes particle effect settings as JSON and samples their factor lists. Reflect is the
 * one list of field names, shared by FromJson and ToJson, so a field added there is both read and
 * written. Files pass through ReadText and ParseObject, which log their own warnings, so callers
 * only pass the null on.
 */
#include "engine/render/particle_settings.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/file_io.h"
#include "engine/core/json_archive.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

nlohmann::json ParseObject(std::string_view text, std::string_view source) {
    // With exceptions turned off, a syntax error comes back as a discarded value. Failure is
    // returned as JSON null, which no good document can be, since only objects get through.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("particle effect " + std::string(source) + ": not a JSON object");
        return nullptr;
    }
    return doc;
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    auto text = ReadFileText(file);
    if (!text) Log::Warning("particle effect " + file.string() + ": cannot read the file");
    return text;
}

}  // namespace

void ParticleSettings::Reflect(Archive& a) {
    a.Field("duration", duration);
    a.Field("loop", loop);
    a.Field("playOnAwake", playOnAwake);
    a.Field("emissionRate", emissionRate);
    a.Field("bursts", bursts);
    a.Field("maxParticles", maxParticles);
    a.Field("startLifetime", startLifetime);
    a.Field("startSpeed", startSpeed);
    a.Field("startSize", startSize);
    a.Field("startColor", startColor);
    a.Field("gravity", gravity);
    a.Field("direction", direction);
    a.Field("spreadAngle", spreadAngle);
    a.Field("radius", radius);
    a.Field("sizeOverLifetime", sizeOverLifetime);
    a.Field("alphaOverLifetime", alphaOverLifetime);
    a.Field("texture", texture);
}

std::shared_ptr<ParticleSettings> ParticleSettings::FromJson(std::string_view text,
                                                             std::string_view source) {
    const nlohmann::json doc = ParseObject(text, source);
    if (doc.is_null()) return nullptr;
    auto settings = std::make_shared<ParticleSettings>();
    JsonReadArchive archive(doc, "particle effect " + std::string(source));
    settings->Reflect(archive);
    return settings;
}

nlohmann::json ParticleSettings::ToJson() const {
    JsonWriteArchive archive([](Object&) { return nlohmann::json(); });
    ParticleSettings copy = *this;  // Reflect takes its fields by reference, also to write them
    copy.Reflect(archive);
    return archive.fields();
}

std::shared_ptr<ParticleSettings> ParticleSettings::Load(const std::filesystem::path& file) {
    const auto text = ReadText(file);
    return text ? FromJson(*text, file.string()) : nullptr;
}

void ParticleSettings::RegisterLoaders() {
    Resources::RegisterLoader<ParticleSettings>({".particles"}, &ParticleSettings::Load);
    Resources::RegisterLoader<Prefab>(
        {".particles"}, [](const std::filesystem::path& file) -> std::shared_ptr<Prefab> {
            const auto text = ReadText(file);
            if (!text) return nullptr;
            // The parsed object goes into the component as it is, not through ParticleSettings, so
            // keys that the settings do not read, such as "material", still reach the component.
            nlohmann::json fields = ParseObject(*text, file.string());
            if (fields.is_null()) return nullptr;
            nlohmann::json root = {
                {"name", file.stem().string()},
                {"components", {{{"type", "ParticleSystem"}, {"fields", std::move(fields)}}}}};
            return Prefab::FromJson({{"root", std::move(root)}}, file.string());
        });
}

float EvaluateOverLifetime(const std::vector<float>& factors, float t) {
    if (factors.empty()) return 1.0f;
    if (factors.size() == 1) return factors.front();
    // Scales t to a position in the list: for {1, 1, 0} and t = 0.75, `at` is 1.5, so i = 1, u =
    // 0.5 and the result is 0.5.
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(factors.size() - 1);
    // Capped at the last but one entry so that i + 1 exists: at t = 1 the same list gives i = 1
    // and u = 1, which is exactly the last factor.
    const auto i = std::min(static_cast<std::size_t>(at), factors.size() - 2);
    const float u = at - static_cast<float>(i);
    return factors[i] + (factors[i + 1] - factors[i]) * u;
}

}  // namespace engine
