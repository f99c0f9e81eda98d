// Frame budget of the real salon: a scripted comb and scissors drag on the scene "Salon",
// headless at 1280x720 through the real application, next to a bare scene (a camera that
// clears the screen and draws nothing), so the salon's cost reads as a ratio that holds on a
// noisy machine.
//
// Every run is a child process, so its peak memory is its own. Each scene runs twice:
//   timed  the GPU work is finished inside each frame (glFinish after the swap), so a frame's
//          time is all of its work: p50 / p95 frame time and draw calls per frame;
//   paced  as the game runs, without that finish: peak memory and the worst frame show how
//          far the driver is let to queue frames ahead.
//
//   bench_frame_budget [--frames N]     (default 600; LP_NUM_THREADS defaults to 2)
#include <GL/glcorearb.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/command_line.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "game/registry/game_components.h"

namespace {

constexpr const char* kSize = "1280x720";
constexpr const char* kRasterizerThreads = "2";
// Loading, first shader compiles and the salon's start-up settle in these idle frames; the
// last of them gives the idle draw calls, the frames after them are timed.
constexpr int kWarmUpFrames = 40;
constexpr int kDefaultFrames = 600;
constexpr const char* kBareScene = "BareScene";

// One stroke every kStrokeFrames: pick the tool, press, drag across the hair, lift, rest.
constexpr int kStrokeFrames = 40;
constexpr int kDragSteps = 26;
constexpr int kDragStepPixels = 20;
constexpr int kDragLeft = 380;
// Rows from the fringe down the sides, in pixels from the bottom of the 720 high screen.
constexpr int kStrokeRows[] = {640, 610, 580, 550, 520, 505};

/// Comb (key 1) and scissors (key 6) strokes in turn, each row lower, alternating direction.
std::string DragScript(int frames) {
    std::string script;
    char line[160];
    auto add = [&](int frame, const char* event, int x, int y) {
        std::snprintf(line, sizeof line,
                      "{\"frame\": %d, \"event\": \"%s\", \"finger\": 0, \"x\": %d, \"y\": %d}\n",
                      frame, event, x, y);
        script += line;
    };
    auto key = [&](int frame, const char* event, const char* name) {
        std::snprintf(line, sizeof line, "{\"frame\": %d, \"event\": \"%s\", \"key\": \"%s\"}\n",
                      frame, event, name);
        script += line;
    };
    int stroke = 0;
    for (int start = kWarmUpFrames + 1; start + kStrokeFrames <= frames;
         start += kStrokeFrames, ++stroke) {
        const char* tool = stroke % 2 == 0 ? "1" : "6";
        key(start, "keydown", tool);
        key(start + 1, "keyup", tool);
        const int y = kStrokeRows[(stroke / 2) % std::size(kStrokeRows)];
        const bool leftToRight = stroke % 4 < 2;
        auto x = [&](int step) {
            const int s = leftToRight ? step : kDragSteps - step;
            return kDragLeft + s * kDragStepPixels;
        };
        const int down = start + 4;
        add(down, "down", x(0), y);
        for (int step = 1; step <= kDragSteps; ++step) add(down + step, "move", x(step), y);
        add(down + kDragSteps + 1, "up", x(kDragSteps), y);
    }
    return script;
}

struct Run {
    const char* label;
    bool salon;
    bool timed;
};

/// What a child reports through its pipe; peak memory comes from wait4.
struct Figures {
    double p50Ms = 0, p95Ms = 0, worstMs = 0;
    unsigned long long idleDrawCalls = 0, maxDrawCalls = 0;
    int exitCode = -1;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at),
                     values.end());
    return values[at];
}

bool BuildBareScene(engine::Scene&) {
    engine::GameObject* camera = engine::GameObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    return true;
}

Figures RunScene(const Run& run, int frames, const std::filesystem::path& script) {
    std::vector<std::string> args = {
        "--headless", "--size", kSize, "--frames", std::to_string(frames),          "--fixed-dt",
        "0.0166667",  "--seed", "1",   "--scene",  run.salon ? "Salon" : kBareScene};
    if (run.salon) args.insert(args.end(), {"--script", script.string()});
    std::string error;
    auto options = engine::CommandLine::Parse(args, error);
    Figures figures;
    if (!options) {
        std::fprintf(stderr, "bench_frame_budget: %s\n", error.c_str());
        return figures;
    }
    engine::Application app(*options);
    app.onSetup = [](engine::Engine& engine) {
        salon::RegisterGameComponents();
        engine.scenes().RegisterScene(kBareScene, BuildBareScene);
    };
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<std::size_t>(frames));
    int frame = 0;
    auto last = std::chrono::steady_clock::now();
    app.onFramePresented = [&] {
        if (run.timed) glFinish();
        const auto now = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        ++frame;
        const engine::RenderModule* render = engine::RenderModule::Current();
        const unsigned long long draws = render ? render->lastFrameStats().drawCalls : 0;
        if (frame == kWarmUpFrames) figures.idleDrawCalls = draws;
        figures.maxDrawCalls = std::max(figures.maxDrawCalls, draws);
        if (frame > kWarmUpFrames) frameMs.push_back(ms);
    };
    figures.exitCode = app.Run();
    figures.p50Ms = Percentile(frameMs, 0.50);
    figures.p95Ms = Percentile(frameMs, 0.95);
    figures.worstMs = frameMs.empty() ? 0.0 : *std::max_element(frameMs.begin(), frameMs.end());
    return figures;
}

/// Runs one scene in a child process; peakKb is the child's peak resident memory.
Figures RunChild(const Run& run, int frames, const std::filesystem::path& script, long& peakKb) {
    Figures figures;
    int fds[2];
    if (pipe(fds) != 0) return figures;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // A data folder of its own: nothing a previous run saved (a haircut) comes back.
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("frame_budget_" + std::to_string(getpid()));
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        engine::Log::SetPrintLevel(engine::LogLevel::Warning);
        const Figures result = RunScene(run, frames, script);
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        const bool written = write(fds[1], &result, sizeof result) == sizeof result;
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    if (pid > 0 && read(fds[0], &figures, sizeof figures) != sizeof figures) figures = Figures{};
    close(fds[0]);
    rusage usage{};
    int status = 0;
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) peakKb = usage.ru_maxrss;
    return figures;
}

int FramesFromArgs(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--frames") return std::max(std::atoi(argv[i + 1]), 1);
    return kDefaultFrames;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = std::max(FramesFromArgs(argc, argv), kWarmUpFrames + 1);
    setenv("LP_NUM_THREADS", kRasterizerThreads, 0);
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() /
        ("frame_budget_drag_" + std::to_string(getpid()) + ".jsonl");
    std::ofstream(script) << DragScript(frames);

    std::printf("Frame budget: %s headless, LP_NUM_THREADS=%s, %d frames, frames %d on timed\n",
                kSize, std::getenv("LP_NUM_THREADS"), frames, kWarmUpFrames + 1);
    std::printf("%-30s %8s %8s %11s %10s %8s | paced: %8s %9s\n", "", "p50 ms", "p95 ms",
                "draws idle", "draws max", "peak MB", "peak MB", "worst ms");
    const Run scenes[] = {{"bare scene (clear only)", false, true},
                          {"salon, comb + scissors drag", true, true}};
    Figures timed[2];
    bool failed = false;
    for (int i = 0; i < 2; ++i) {
        long timedPeakKb = 0, pacedPeakKb = 0;
        timed[i] = RunChild(scenes[i], frames, script, timedPeakKb);
        const Run paced{scenes[i].label, scenes[i].salon, false};
        const Figures free = RunChild(paced, frames, script, pacedPeakKb);
        failed |= timed[i].exitCode != engine::Application::kExitOk ||
                  free.exitCode != engine::Application::kExitOk;
        std::printf("%-30s %8.2f %8.2f %11llu %10llu %8.1f | paced: %8.1f %9.1f\n", scenes[i].label,
                    timed[i].p50Ms, timed[i].p95Ms, timed[i].idleDrawCalls, timed[i].maxDrawCalls,
                    timedPeakKb / 1024.0, pacedPeakKb / 1024.0, free.worstMs);
        std::fflush(stdout);
    }
    auto ratio = [](double a, double b) { return b > 0.0 ? a / b : 0.0; };
    std::printf("%-30s %8.1f %8.1f\n", "salon / bare", ratio(timed[1].p50Ms, timed[0].p50Ms),
                ratio(timed[1].p95Ms, timed[0].p95Ms));
    std::error_code ec;
    std::filesystem::remove(script, ec);
    if (failed) std::fprintf(stderr, "bench_frame_budget: a run did not finish cleanly\n");
    return failed ? 1 : 0;
}
