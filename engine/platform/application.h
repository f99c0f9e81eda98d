#pragma once
// The program around the engine: SDL, the window and GL context, sound, input, the Gui, the
// first scene and the frame loop, all from the parsed command line.
//
//   Application app(options);                   // options from CommandLine::Parse
//   app.defaultScene = "Salon";
//   app.onSetup = [](Engine& e) { RegisterGameScenes(e); };
//   return app.Run();                           // the process exit code
//
// One frame of the loop: Engine::Step (whose input phase pumps SDL's events), then, on the
// last frame, the screenshot, then the buffer swap. The frame time is the measured time
// since the previous frame (at most kMaxFrameTime) or --fixed-dt. While the window is
// minimized the loop waits for events and steps nothing.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/command_line.h"

namespace engine {

class Engine;
class GlContext;
class Gui;
class PlatformEvents;

class Application {
  public:
    /// Exit codes of Run.
    static constexpr int kExitOk = 0;
    /// SDL, the window, GL or an output file failed.
    static constexpr int kExitFailure = 1;
    /// The command line named something that is not there (replay, scene).
    static constexpr int kExitUsage = 2;
    /// A longer pause (a breakpoint, a stalled driver) is not let through as one big step.
    static constexpr float kMaxFrameTime = 0.25f;

    explicit Application(CommandLine options) : options_(std::move(options)) {}

    /// The scene to start in when --scene is not given; empty starts in an empty scene.
    std::string defaultScene;
    /// The window's icon, a PNG below the assets root; empty keeps the desktop's own.
    std::string windowIcon;
    /// Registers the game's components and scenes, after the engine's modules exist and
    /// before the first scene loads.
    std::function<void(Engine&)> onSetup;
    /// Called after each frame's buffer swap (a benchmark finishes the GPU work and reads
    /// its clock here).
    std::function<void()> onFramePresented;

    /// Runs until the frame count is reached, the window is closed or the game asks to quit
    /// (with --kiosk, only the game's own quit or a stop signal ends it: engine/platform/kiosk.h).
    int Run();

    /// The assets root used when --assets is not given: <build>/assets beside the program's
    /// folder (the build tree), else <prefix>/share/strandsalon/assets (installed), else
    /// assets/ in the program's folder. Empty when none exists.
    static std::filesystem::path DefaultAssetsRoot();

  private:
    /// Sound, input, tweens, animation and the drawing modules; their slots order them.
    Gui& InstallModules(Engine& engine, GlContext& gl);
    /// The frame loop; false when the screenshot could not be written.
    bool RunFrames(Engine& engine, GlContext& gl, PlatformEvents& events);

    CommandLine options_;
};

}  // namespace engine
