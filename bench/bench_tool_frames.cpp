// One touch frame of each tool's behaviour (its Action) over a customer with 1,000 head strands
// in the real salon, as strands per millisecond and as x_scan: how many times longer it takes
// than a scan that walks the holder's strand list and reads every strand's control points,
// timed in the same iterations. A tool near x_scan 1 costs no more than looking at the hair.
//
// The finger drags as the frame budget's strokes do: six strokes across the head, 26 steps of
// 20 pixels each at 1280x720, from over the crown down to the fringe. Between strokes the finger
// lifts and the salon runs 13 frames (strands settle, cut pieces fall); after the six a fresh
// customer comes in, so every tool meets the same hair however much it took off. Only the
// Actions and the scans are timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "game/core/active_tool.h"
#include "game/core/shared_game_state.h"
#include "game/hair/hair.h"
#include "game/tools/tool_implementation.h"
#include "salon_customer.h"

namespace {

constexpr int kStrands = 1000;

constexpr int kDragSteps = 26;
constexpr float kDragStepPixels = 20.0f;
constexpr float kDragLeft = 380.0f;
constexpr float kStrokeRows[] = {640.0f, 610.0f, 580.0f, 550.0f, 520.0f, 505.0f};
constexpr int kStrokes = static_cast<int>(std::size(kStrokeRows));
constexpr int kRestFrames = 13;

struct ToolCase {
    const char* name;
    salon::ActiveTool tool;
};

// Every behaviour that acts on the strands (the camera's touch changes nothing).
constexpr ToolCase kTools[] = {
    {"comb", salon::kComb},          {"scissors", salon::kCut},
    {"curler", salon::kCurl},        {"straightener", salon::kStraighten},
    {"frizzer", salon::kFrizz},      {"paint", salon::kColor},
    {"shower", salon::kShower},      {"shaver", salon::kShave},
    {"razor", salon::kRazor},        {"grow", salon::kGrow},
    {"shampoo", salon::kShampoo},    {"towel", salon::kTowel},
    {"blow_dryer", salon::kBlowDry},
};

/// Step `step` (0 = where the finger comes down) of stroke `stroke`, in world units.
glm::vec3 FingerAt(int stroke, int step) {
    const bool leftToRight = stroke % 2 == 0;
    const int along = leftToRight ? step : kDragSteps - step;
    return SalonCustomer::WorldAtPixel(
        {kDragLeft + kDragStepPixels * static_cast<float>(along), kStrokeRows[stroke]});
}

/// What every tool pass does at the least: walk the strand list and read the control points.
void ScanControlPoints(const salon::CharacterHolder& holder) {
    glm::vec2 sum(0.0f);
    for (const salon::Hair* hair : holder.hairs)
        for (const glm::vec2& point : hair->p) sum += point;
    benchmark::DoNotOptimize(sum);
}

/// Drives the strokes over a customer: one touch frame per Next, a fresh customer after the
/// last stroke.
class Strokes {
  public:
    explicit Strokes(salon::ActiveTool tool) : _tool(tool) {}

    /// The next frame's finger and the one before it; false when the salon could not be built.
    bool Next(glm::vec3& finger, glm::vec3& previous) {
        if (_step == 0 && !BeginStroke()) return false;
        previous = FingerAt(_stroke, _step - 1);
        finger = FingerAt(_stroke, _step);
        return true;
    }
    /// After the frame of Next: lifts the finger once the stroke is over.
    void Advance() {
        if (++_step <= kDragSteps) return;
        _salon->holder->touchUp();
        _salon->Step(kRestFrames);
        _step = 0;
        if (++_stroke == kStrokes) _stroke = 0;
    }

    salon::ToolImplementation& tool() const { return *_salon->holder->toolImplementations[_tool]; }
    const salon::CharacterHolder& holder() const { return *_salon->holder; }

  private:
    bool BeginStroke() {
        if (_stroke == 0) {
            _salon.reset();  // one engine at a time
            _salon.emplace(kStrands);
            if (!_salon->ok() || !_salon->holder->toolImplementations[_tool]) return false;
        }
        salon::SharedGameState::Instance().setActiveTool(_tool);
        // The touch's first frame only records where the finger came down.
        _step = 1;
        return true;
    }

    salon::ActiveTool _tool;
    std::optional<SalonCustomer> _salon;
    int _stroke = 0;
    int _step = 0;
};

template <typename Work>
double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ToolTouchFrameAction(benchmark::State& state, salon::ActiveTool tool) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    Strokes strokes(tool);
    double toolSeconds = 0.0;
    double scanSeconds = 0.0;
    for (auto _ : state) {
        glm::vec3 finger, previous;
        if (!strokes.Next(finger, previous)) {
            state.SkipWithError("no salon to act on: build the assets first");
            break;
        }
        const double frame =
            Seconds([&] { strokes.tool().Action(finger, previous, SalonCustomer::kFrameTime); });
        state.SetIterationTime(frame);
        toolSeconds += frame;
        scanSeconds += Seconds([&] { ScanControlPoints(strokes.holder()); });
        strokes.Advance();
    }
    engine::Log::SetPrintLevel(engine::LogLevel::Info);
    if (toolSeconds <= 0.0 || scanSeconds <= 0.0) return;
    const double strands = static_cast<double>(state.iterations()) * kStrands;
    state.counters["strands_per_ms"] = strands / (toolSeconds * 1000.0);
    state.counters["scan_strands_per_ms"] = strands / (scanSeconds * 1000.0);
    state.counters["x_scan"] = toolSeconds / scanSeconds;
}

const bool kRegistered = [] {
    for (const ToolCase& tool : kTools)
        benchmark::RegisterBenchmark((std::string("BM_ToolTouchFrameAction/") + tool.name).c_str(),
                                     ToolTouchFrameAction, tool.tool)
            ->UseManualTime()
            ->MinTime(0.2)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
