// One touch frame of each tool over a customer with 1,000 head strands in the real salon: the
// holder's HandleInput with that tool picked (the strands' spaces for the frame, then the
// tool's Action), as strands per millisecond and as x_scan, how many times longer it takes
// than a scan that walks the holder's strand list and reads every strand's control points,
// timed in the same iterations. A tool near x_scan 1 costs no more than looking at the hair.
//
// The finger drags as the frame budget's strokes do: six strokes across the head, 26 steps of
// 20 pixels each at 1280x720, from over the crown down to the fringe, one engine frame a step.
// Between strokes the finger lifts and the salon runs 13 frames (strands settle, cut pieces
// fall); after the six a fresh customer comes in, so every tool meets the same hair however
// much it took off. Only the touch frames and the scans are timed.
#include <benchmark/benchmark.h>

#include <iterator>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "game/core/active_tool.h"
#include "game/core/shared_game_state.h"
#include "game/hair/hair.h"
#include "salon_customer.h"
#include "strand_clock.h"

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

/// Step `step` (0 = where the finger comes down) of stroke `stroke`, in screen pixels.
glm::vec2 PixelAt(int stroke, int step) {
    const bool leftToRight = stroke % 2 == 0;
    const int along = leftToRight ? step : kDragSteps - step;
    return {kDragLeft + kDragStepPixels * static_cast<float>(along), kStrokeRows[stroke]};
}

/// What every tool pass does at the least: walk the strand list and read the control points.
void ScanControlPoints(const salon::CharacterHolder& holder) {
    glm::vec2 sum(0.0f);
    for (const salon::Hair* hair : holder.hairs)
        for (const glm::vec2& point : hair->p) sum += point;
    benchmark::DoNotOptimize(sum);
}

/// Drives the strokes of one tool over a customer, a touch frame at a time.
class Strokes {
  public:
    explicit Strokes(salon::ActiveTool tool) : _tool(tool) {}

    /// Runs the engine frame that moves the finger a step, so the holder's next HandleInput is
    /// the stroke's next touch frame; false when the salon could not be built.
    bool Next() {
        if (_step == 0 && !BeginStroke()) return false;
        _salon->input->InjectFingerMove(0, PixelAt(_stroke, _step));
        _salon->Step(1);
        return true;
    }
    /// After the touch frame: lifts the finger once the stroke is over and lets the salon rest.
    void Advance() {
        if (++_step <= kDragSteps) return;
        _salon->input->InjectFingerUp(0, PixelAt(_stroke, kDragSteps));
        _salon->Step(1);
        _salon->holder->touchUp();
        _salon->Step(kRestFrames);
        _step = 0;
        if (++_stroke == kStrokes) _stroke = 0;
    }

    salon::CharacterHolder& holder() const { return *_salon->holder; }

  private:
    bool BeginStroke() {
        if (_stroke == 0) {
            _salon.reset();  // one engine at a time
            _salon.emplace(kStrands);
            if (!_salon->ok() || !_salon->holder->toolImplementations[_tool]) return false;
        }
        salon::SharedGameState::Instance().setActiveTool(_tool);
        _salon->input->InjectFingerDown(0, PixelAt(_stroke, 0));
        _salon->Step(1);
        _salon->holder->HandleInput(0);  // a touch's first frame only records the finger
        _step = 1;
        return true;
    }

    salon::ActiveTool _tool;
    std::optional<SalonCustomer> _salon;
    int _stroke = 0;
    int _step = 0;
};

void ToolTouchFrame(benchmark::State& state, salon::ActiveTool tool) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    Strokes strokes(tool);
    StrandClock clock(state, kStrands);
    for (auto _ : state) {
        if (!strokes.Next()) {
            state.SkipWithError("no salon to act on: build the assets first");
            break;
        }
        clock.Time([&] { strokes.holder().HandleInput(0); });
        clock.TimeReference("scan", [&] { ScanControlPoints(strokes.holder()); });
        strokes.Advance();
    }
    engine::Log::SetPrintLevel(engine::LogLevel::Info);
}

const bool kRegistered = [] {
    for (const ToolCase& tool : kTools)
        benchmark::RegisterBenchmark((std::string("BM_ToolTouchFrame/") + tool.name).c_str(),
                                     ToolTouchFrame, tool.tool)
            ->UseManualTime()
            ->MinTime(0.2)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
