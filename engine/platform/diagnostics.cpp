/*
 * Turns counters kept by the render and audio modules, the resource classes and the live-object
 * tally into one plain snapshot, then formats it as overlay text or as JSON. GatherDiagnostics
 * leaves the two frame times at zero, so its caller fills them in before formatting. The two
 * formatters read nothing but the snapshot they are given, which lets a test hand them made-up
 * figures without an engine.
 */
#include "engine/platform/diagnostics.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/render/mesh.h"
#include "engine/render/render_module.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::size_t kOverlayComponentTypes = 3;

// Switches unit at 1048576 bytes: 1536 gives "1.5 KiB" and 1572864 gives "1.5 MiB". Zero reads
// "0.0 KiB".
std::string Bytes(std::size_t bytes) {
    char text[32];
    const double b = static_cast<double>(bytes);
    if (bytes >= 1024 * 1024)
        std::snprintf(text, sizeof text, "%.1f MiB", b / (1024.0 * 1024.0));
    else
        std::snprintf(text, sizeof text, "%.1f KiB", b / 1024.0);
    return text;
}

std::string Resident(std::size_t alive, const GpuCopies& onGpu) {
    return std::to_string(alive) + "  on GPU " + std::to_string(onGpu.count) + "  " +
           Bytes(onGpu.bytes);
}

// nlohmann reads a list of pairs that each start with a string as an object, so this gives named
// fields and not nested arrays.
nlohmann::json ResidentJson(std::size_t alive, const GpuCopies& onGpu) {
    return {{"alive", alive}, {"onGpu", onGpu.count}, {"gpuBytes", onGpu.bytes}};
}

}  // namespace

Diagnostics GatherDiagnostics(const Engine& engine) {
    Diagnostics d;
    if (const auto* render = engine.GetModule<RenderModule>()) {
        d.lastFrame = render->lastFrameStats();
        d.gpu = render->gpuMemory();
    }
    if (auto* audio = engine.GetModule<AudioDevice>())
        d.soundsPlaying = audio->mixer().playingVoiceCount();
    d.textures = Texture::aliveCount();
    d.meshes = Mesh::aliveCount();
    d.gameObjects = LiveObjects::gameObjects();
    d.components = LiveObjects::components();
    // The list is cut here to kListedComponentTypes, so neither output can show more types than
    // that.
    d.componentTypes = LiveObjects::MostNumerousComponents(Diagnostics::kListedComponentTypes);
    return d;
}

std::vector<DiagnosticsRow> DiagnosticsRows(const Diagnostics& d) {
    char frame[96];
    const float ms = d.frameSeconds * 1000.0f;
    // An average of 0.016 s prints as "16.00 ms  62.5 fps". Before any frame is timed the rate is
    // given as 0, which avoids dividing by zero.
    std::snprintf(frame, sizeof frame, "%.2f ms  %.1f fps  worst %.2f ms", ms,
                  d.frameSeconds > 0.0f ? 1.0f / d.frameSeconds : 0.0f,
                  d.worstFrameSeconds * 1000.0f);
    std::string types;
    // Fewer than three types may be alive, and the row then lists just those.
    const std::size_t listed = std::min(d.componentTypes.size(), kOverlayComponentTypes);
    for (std::size_t i = 0; i < listed; ++i)
        types += (i ? "  " : "") + d.componentTypes[i].type + " " +
                 std::to_string(d.componentTypes[i].count);
    const RenderStats& r = d.lastFrame;
    return {
        {"frame", frame},
        {"draw calls", std::to_string(r.drawCalls) + "  triangles " + std::to_string(r.triangles) +
                           "  texture binds " + std::to_string(r.textureBinds)},
        {"textures", Resident(d.textures, d.gpu.textures)},
        {"meshes", Resident(d.meshes, d.gpu.meshes)},
        {"pictures", std::to_string(d.gpu.pictures.count) + "  " + Bytes(d.gpu.pictures.bytes)},
        {"sounds", std::to_string(d.soundsPlaying) + " playing"},
        {"objects", std::to_string(d.gameObjects) + "  components " + std::to_string(d.components)},
        {"by type", types},
    };
}

nlohmann::json DiagnosticsJson(const Diagnostics& d) {
    // Made an array from the start, so a snapshot without components dumps [] and not null.
    nlohmann::json types = nlohmann::json::array();
    for (const ComponentTypeCount& t : d.componentTypes)
        types.push_back({{"type", t.type}, {"count", t.count}});
    return {
        {"frame",
         {{"milliseconds", d.frameSeconds * 1000.0f},
          {"worstMilliseconds", d.worstFrameSeconds * 1000.0f}}},
        {"render",
         {{"drawCalls", d.lastFrame.drawCalls},
          {"triangles", d.lastFrame.triangles},
          {"textureBinds", d.lastFrame.textureBinds}}},
        {"textures", ResidentJson(d.textures, d.gpu.textures)},
        {"meshes", ResidentJson(d.meshes, d.gpu.meshes)},
        {"cachedPictures", {{"count", d.gpu.pictures.count}, {"gpuBytes", d.gpu.pictures.bytes}}},
        {"sounds", {{"playing", d.soundsPlaying}}},
        {"objects",
         {{"gameObjects", d.gameObjects},
          {"components", d.components},
          {"componentTypes", std::move(types)}}},
    };
}

}  // namespace engine
