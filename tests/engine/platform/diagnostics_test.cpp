// The developer's figures: the wall-clock frame times, the overlay's rows and the dump's part,
// and a Gui whose overlay and dump read the same snapshot of a running engine.
#include "engine/platform/diagnostics.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/state_dump.h"
#include "engine/platform/frame_times.h"
#include "engine/platform/gui.h"
#include "engine/render/render_module.h"

using namespace engine;

namespace {

// The smooth figure is the average of up to the ten latest frames, and the worst one is the
// longest frame still inside the last second. With no frames both are 0.
TEST(FrameTimes, SmoothTheLatestFramesAndKeepTheWorstOfTheLastSecond) {
    struct Case {
        const char* what;
        std::vector<float> frames;  // oldest first
        float smooth, worst;
    };
    // Takes the head by value and gives it back grown, so a case can be written in place:
    // repeat({0.5f}, 0.125f, 7) is one slow frame followed by seven of 0.125 s.
    auto repeat = [](std::vector<float> head, float frame, int n) {
        head.insert(head.end(), static_cast<std::size_t>(n), frame);
        return head;
    };
    // Eighths of a second add up exactly in binary, so the edge of the second is hit without
    // rounding. Seven frames after the slow one make 0.875 s and it still counts as the worst;
    // eight make 1.0 s and it is out, though the average of nine frames still includes it. In the
    // last case the slow frame is followed by kKept newer ones, so it is pushed out by their
    // number.
    const Case cases[] = {
        {"none yet", {}, 0.0f, 0.0f},
        {"fewer than the smoothing", {0.25f, 0.5f}, 0.375f, 0.5f},
        {"steady, more than the smoothing", repeat({}, 0.125f, 15), 0.125f, 0.125f},
        {"the slow frame 7/8 s ago", repeat({0.5f}, 0.125f, 7), (0.5f + 7 * 0.125f) / 8, 0.5f},
        {"the slow frame a whole second ago", repeat({0.5f}, 0.125f, 8), (0.5f + 8 * 0.125f) / 9,
         0.125f},
        {"quicker than kKept a second", repeat({0.002f}, 0.001f, FrameTimes::kKept), 0.001f,
         0.001f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameTimes times;
        for (float f : c.frames) times.Add(f);
        EXPECT_FLOAT_EQ(times.smoothSeconds(), c.smooth);
        EXPECT_FLOAT_EQ(times.worstSeconds(), c.worst);
    }
    // Nine frames of 0.1 s and one of 1.1 s make 2.0 s, and over ten frames that is 0.2 s. A
    // single frame longer than a second still enters the average at its full length.
    FrameTimes slowLast;
    for (float f : repeat({}, 0.1f, 9)) slowLast.Add(f);
    slowLast.Add(1.1f);
    EXPECT_FLOAT_EQ(slowLast.smoothSeconds(), 0.2f) << "the average of the latest ten";
}

// Made-up figures shared by the overlay and dump tests, chosen so that the expected text can be
// worked out by hand.
Diagnostics Sample() {
    Diagnostics d;
    d.frameSeconds = 0.02f;
    d.worstFrameSeconds = 0.05f;
    d.lastFrame.drawCalls = 12;
    d.lastFrame.triangles = 3400;
    d.lastFrame.textureBinds = 5;
    d.textures = 40;
    // Each entry is a count and its bytes. The sizes come out even in the overlay's units: 3.5
    // MiB, 1.5 KiB and 8.0 MiB.
    d.gpu = {.textures = {30, 3 * 1024 * 1024 + 512 * 1024},
             .meshes = {25, 1536},
             .pictures = {1, 8 * 1024 * 1024}};
    d.meshes = 60;
    d.soundsPlaying = 2;
    d.gameObjects = 700;
    d.components = 2100;
    // Four types, one more than the overlay's row has room for, so the two outputs must differ
    // here.
    d.componentTypes = {{"Transform", 700}, {"MeshRenderer", 90}, {"Hair", 80}, {"Button", 3}};
    return d;
}

TEST(Diagnostics, TheOverlayRowsListEveryFigure) {
    // 0.02 s a frame is 1 / 0.02 = 50 fps. The unit of a size follows its amount, KiB for 1536
    // bytes and MiB for the larger ones. The last row stops after three types, so "Button" is
    // missing.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"frame", "20.00 ms  50.0 fps  worst 50.00 ms"},
        {"draw calls", "12  triangles 3400  texture binds 5"},
        {"textures", "40  on GPU 30  3.5 MiB"},
        {"meshes", "60  on GPU 25  1.5 KiB"},
        {"pictures", "1  8.0 MiB"},
        {"sounds", "2 playing"},
        {"objects", "700  components 2100"},
        {"by type", "Transform 700  MeshRenderer 90  Hair 80"},
    };
    // Copied into pairs of strings, which compare as a whole and which gtest can print when they
    // differ.
    std::vector<std::pair<std::string, std::string>> rows;
    for (const DiagnosticsRow& r : DiagnosticsRows(Sample())) rows.emplace_back(r.label, r.value);
    EXPECT_EQ(rows, expected);
}

TEST(Diagnostics, TheDumpHoldsTheSameFiguresWithEveryComponentType) {
    const nlohmann::json dump = DiagnosticsJson(Sample());
    // Seconds turned into milliseconds in floating point need not give exactly 20, hence the
    // comparison with a tolerance.
    EXPECT_FLOAT_EQ(dump["frame"]["milliseconds"].get<float>(), 20.0f);
    EXPECT_FLOAT_EQ(dump["frame"]["worstMilliseconds"].get<float>(), 50.0f);
    EXPECT_EQ(dump["render"],
              (nlohmann::json{{"drawCalls", 12}, {"triangles", 3400}, {"textureBinds", 5}}));
    EXPECT_EQ(
        dump["textures"],
        (nlohmann::json{{"alive", 40}, {"onGpu", 30}, {"gpuBytes", 3 * 1024 * 1024 + 512 * 1024}}));
    EXPECT_EQ(dump["meshes"], (nlohmann::json{{"alive", 60}, {"onGpu", 25}, {"gpuBytes", 1536}}));
    EXPECT_EQ(dump["cachedPictures"],
              (nlohmann::json{{"count", 1}, {"gpuBytes", 8 * 1024 * 1024}}));
    EXPECT_EQ(dump["sounds"]["playing"], 2);
    EXPECT_EQ(dump["objects"]["gameObjects"], 700);
    EXPECT_EQ(dump["objects"]["components"], 2100);
    // Stops the test if the array is shorter, since indexing a const JSON array past its end is
    // undefined.
    ASSERT_EQ(dump["objects"]["componentTypes"].size(), 4u) << "not cut as the overlay's row";
    EXPECT_EQ(dump["objects"]["componentTypes"][3],
              (nlohmann::json{{"type", "Button"}, {"count", 3}}));
}

// A headless engine as --headless makes it: the null sound device, a render module without GL.
class GuiDiagnosticsTest : public testing::Test {
  protected:
    GuiDiagnosticsTest() : engine_(EngineConfig{.seed = 1, .screen = {400, 300, 96}}) {
        Audio::Install(engine_, AudioDeviceKind::Null);
        engine_.AddModule(std::make_unique<RenderModule>(nullptr));
        gui_ = &Gui::Install(engine_);
        // The clock reads now_ through this, so a test decides how much wall time passes, apart
        // from the fixed step given to the engine.
        gui_->SetClock([this] { return now_; });
    }
    // Moves the clock after the engine's step, so wallSeconds is the gap that the next step sees.
    // The time added after the last step has not been measured yet: three calls give two measured
    // gaps.
    void Step(double wallSeconds) {
        engine_.Step(1.0f / 60.0f);
        now_ += wallSeconds;
    }

    double now_ = 0.0;  // before the engine: the Gui's clock reads it until the engine goes
    Engine engine_;
    Gui* gui_;
};

TEST_F(GuiDiagnosticsTest, OverlayAndDumpShowTheRunningEngineAlike) {
    GameObject* speaker = GameObject::Create("Speaker");
    auto* source = speaker->AddComponent<AudioSource>();
    // Silence is enough, because the figure counts sources that play and not what can be heard.
    // The clip has to be still playing after the three steps.
    source->SetClip(
        AudioClip::FromSamples("tone", std::vector<float>(44100, 0.0f), 1, AudioClip::kFrequency));
    source->Play();
    // Fixed steps of 1/60 s that take 40 ms on the wall clock.
    for (int i = 0; i < 3; ++i) Step(0.04);

    const Diagnostics d = gui_->diagnostics();
    EXPECT_FLOAT_EQ(d.frameSeconds, 0.04f) << "the wall clock, not the fixed step";
    EXPECT_EQ(d.soundsPlaying, 1);
    // Compared with the live count instead of a fixed number, so the test does not depend on which
    // other objects exist.
    EXPECT_EQ(d.gameObjects, LiveObjects::gameObjects());
    EXPECT_GE(d.gameObjects, 1u);
    // No step lies between the snapshot and the dump, so both must hold the same figures to the
    // last digit.
    EXPECT_EQ(DumpEngineState()["diagnostics"], DiagnosticsJson(d));

    const std::vector<std::string> overlay = gui_->OverlayText();
    // OverlayText joins a row's label and value with a colon. A frame of 0.04 s is 1 / 0.04 = 25
    // fps.
    EXPECT_EQ(overlay.front(), "frame: 40.00 ms  25.0 fps  worst 40.00 ms");
    EXPECT_NE(std::find(overlay.begin(), overlay.end(), "sounds: 1 playing"), overlay.end());
}

}  // namespace
