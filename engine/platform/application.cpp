#include "engine/platform/application.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <string_view>

#include "engine/anim/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/log_file.h"
#include "engine/core/resources.h"
#include "engine/core/state_dump.h"
#include "engine/core/user_folders.h"
#include "engine/input/input.h"
#include "engine/input/input_replay.h"
#include "engine/platform/engine_components.h"
#include "engine/platform/gui.h"
#include "engine/platform/gui_gl_renderer.h"
#include "engine/platform/kiosk.h"
#include "engine/platform/platform_events.h"
#include "engine/platform/stop_signals.h"
#include "engine/platform/window.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_device.h"
#include "engine/render/render_module.h"
#include "engine/render/render_stats.h"
#include "engine/render/screenshot.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_module.h"

namespace engine {
namespace {

// The first frame, and the frame that paces a window without vsync.
constexpr float kFirstFrameTime = 1.0f / 60.0f;

std::filesystem::path ProgramFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

/// SDL for the lifetime of a run.
class SdlSession {
  public:
    static constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

    explicit SdlSession(bool headless) {
        if (headless) {
            // Over the environment too: a headless run must never open a real display or
            // sound card.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        }
        // Stop signals are StopSignals' (they stop the loop without waiting for events).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Counted: whoever else has SDL's video running (a test's GL context) keeps it.
        ok_ = SDL_InitSubSystem(kSubsystems) == 0;
        if (!ok_) {
            Log::Error(std::string("SDL could not start its video: ") + SDL_GetError() +
                       (headless ? "" : " (no display? try --headless)"));
            return;
        }
        // Without a display SDL falls back to its offscreen driver on its own: a window
        // nobody can see that runs until killed. Only a run that asks for that gets it.
        if (!headless && !SDL_getenv("SDL_VIDEODRIVER") &&
            std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            Log::Error("no display to open a window on; run with --headless");
            SDL_QuitSubSystem(kSubsystems);
            ok_ = false;
        }
    }
    ~SdlSession() {
        if (ok_) SDL_QuitSubSystem(kSubsystems);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

std::uint64_t ChooseSeed(const CommandLine& options) {
    if (options.seed) return *options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

/// Frame times from the wall clock, or the fixed one.
class FrameClock {
  public:
    explicit FrameClock(float fixedDt) : fixedDt_(fixedDt), last_(SDL_GetPerformanceCounter()) {}
    float Next() {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds = static_cast<double>(now - last_) / SDL_GetPerformanceFrequency();
        last_ = now;
        if (fixedDt_ > 0.0f) return fixedDt_;
        if (first_) {
            first_ = false;
            return kFirstFrameTime;
        }
        return std::clamp(static_cast<float>(seconds), 0.0f, Application::kMaxFrameTime);
    }
    /// Time spent away (minimized) is not a frame.
    void Skip() { last_ = SDL_GetPerformanceCounter(); }
    /// Without vsync a window would redraw as fast as the CPU allows: wait out the rest of a
    /// 60 Hz frame instead.
    void WaitForFrameEnd() const {
        const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last_) /
                               SDL_GetPerformanceFrequency();
        if (elapsed < kFirstFrameTime)
            SDL_Delay(static_cast<Uint32>((kFirstFrameTime - elapsed) * 1000.0));
    }

  private:
    float fixedDt_;
    Uint64 last_;
    bool first_ = true;
};

}  // namespace

std::filesystem::path Application::DefaultAssetsRoot() {
    const std::filesystem::path program = ProgramFolder();
    if (program.empty()) return {};
    const std::filesystem::path candidates[] = {
        program / ".." / "assets",
        program / ".." / "share" / "strandsalon" / "assets",
        program / "assets",
    };
    std::error_code ec;
    for (const auto& candidate : candidates)
        if (std::filesystem::is_directory(candidate, ec))
            return std::filesystem::weakly_canonical(candidate, ec);
    return {};
}

int Application::Run() {
    // First, so that a signal while the run starts up is a request too.
    StopSignals stopSignals;
    if (!options_.saveDir.empty()) UserFolders::UseSaveFolder(options_.saveDir);
    LogFile logFile(UserFolders::Create(UserFolder::State));
    if (logFile.writing()) Log::Info("this run's log is also kept in " + logFile.path().string());
    if (!options_.saveDir.empty())
        Log::Info("keeping styles, settings, logs and photos under " + options_.saveDir);
    InputReplay replay;
    if (!options_.script.empty() && !replay.LoadFile(options_.script)) {
        Log::Error(replay.error());
        return kExitUsage;
    }
    std::filesystem::path assets =
        options_.assets.empty() ? DefaultAssetsRoot() : std::filesystem::path(options_.assets);
    if (assets.empty())
        Log::Warning("no assets folder beside the program; give one with --assets DIR");

    SdlSession sdl(options_.headless);
    if (!sdl.ok()) return kExitFailure;
    auto gl = GlContext::Create({.width = options_.width,
                                 .height = options_.height,
                                 .hidden = options_.headless,
                                 .resizable = true,
                                 .vsync = true});
    if (!gl) return kExitFailure;
    Window window(gl->window());
    if (!windowIcon.empty()) window.SetIcon(assets / windowIcon);
    if (options_.fullscreen) window.SetFullscreen(true);

    const std::uint64_t seed = ChooseSeed(options_);
    Log::Info("seed " + std::to_string(seed) + " (repeat a run with --seed)");
    EngineConfig config;
    config.seed = seed;
    config.screen.width = options_.width;
    config.screen.height = options_.height;
    Engine engine(config);
    RegisterEngineComponents();
    Resources::SetRoot(assets);
    Gui& gui = InstallModules(engine, *gl);
    Input& input = *engine.GetModule<Input>();
    PlatformEvents events(engine, input, &window);
    if (options_.kiosk) Kiosk::Guard(input, events);
    // Through the input, so a replay can press them too.
    input.keyDown.Subscribe([&window, &gui](int key) {
        if (key == SDLK_F11) window.ToggleFullscreen();
        if (key == SDLK_F3) gui.ToggleOverlay();
    });
    if (!replay.events().empty()) replay.Play(input);
    if (onSetup) onSetup(engine);

    const std::string scene = options_.scene.empty() ? defaultScene : options_.scene;
    if (!scene.empty()) {
        if (!engine.scenes().HasScene(scene)) {
            Log::Error("no scene named " + scene);
            return kExitUsage;
        }
        engine.scenes().LoadSceneNow(scene);
    }
    const bool screenshotSaved = RunFrames(engine, *gl, events);
    if (!options_.dumpState.empty() && !WriteStateDump(options_.dumpState)) return kExitFailure;
    return screenshotSaved ? kExitOk : kExitFailure;
}

Gui& Application::InstallModules(Engine& engine, GlContext& gl) {
    const bool silent = options_.headless || options_.noSound;
    Audio::Install(engine, silent ? AudioDeviceKind::Null : AudioDeviceKind::Sdl);
    Input::Install(engine);
    Tween::Install(engine);
    AnimationModule::Install(engine);
    auto* render =
        static_cast<RenderModule*>(engine.AddModule(std::make_unique<RenderModule>(&gl)));
    UiModule::Install(engine);
    Gui& gui = Gui::Install(engine);
    gui.SetRenderer(std::make_unique<GuiGlRenderer>(*render->device()));
    return gui;
}

bool Application::RunFrames(Engine& engine, GlContext& gl, PlatformEvents& events) {
    FrameClock clock(options_.fixedDt);
    const bool paceFrames = !options_.headless && SDL_GL_GetSwapInterval() == 0;
    auto* sound = dynamic_cast<SdlAudioDevice*>(engine.GetModule<AudioDevice>());
    bool soundHeld = false;
    auto holdSound = [&](bool hold) {
        if (sound && hold != soundHeld) sound->SetPaused(hold);
        soundHeld = hold;
    };
    std::uint64_t frame = 0;
    bool screenshotSaved = true;
    auto running = [&] {
        return !StopSignals::received() && !events.quitRequested() && !engine.quitRequested() &&
               (options_.frames == 0 || frame < options_.frames);
    };
    // The first frame always runs: a run stopped while it started still has a frame to show
    // and to dump.
    for (bool last = false; !last;) {
        if (events.minimized() && !options_.headless && running()) {
            // Nothing steps while minimized, so nothing should sound either.
            holdSound(true);
            SDL_WaitEventTimeout(nullptr, 100);
            events.Pump();
            clock.Skip();
            continue;
        }
        holdSound(false);
        engine.Step(clock.Next());
        ++frame;
        // Decided once: a stop that comes later in this frame gets the next one as its last.
        last = !running();
        // The back buffer is only defined until it is presented.
        if (last && !options_.screenshot.empty())
            screenshotSaved = Screenshot::SaveScreen(options_.screenshot);
        gl.SwapBuffers();
        if (onFramePresented) onFramePresented();
        if (paceFrames) clock.WaitForFrameEnd();
    }
    const std::string after = " after frame " + std::to_string(frame);
    if (const int signal = StopSignals::received())
        Log::Info(std::string("stopped by ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT") + after);
    else if (events.quitRequested())
        Log::Info("window closed" + after);
    else if (engine.quitRequested())
        Log::Info("the game quit" + after);
    return screenshotSaved;
}

}  // namespace engine
