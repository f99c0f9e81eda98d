/*
 * Runs a complete headless Application for each case and judges it from outside, by exit code,
 * update count, log and the files it leaves. Make fills in the options the tests share and
 * registers a scene whose one component counts frames into the fixture, where the numbers can
 * still be read once Run has returned and its engine is gone. Runs end by frame count, by a quit
 * request from the game or by a signal, and some tests wrap the setup hook to add their own step.
 * Hooks and log captures have to be in place before Run is called.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/user_folders.h"
#include "engine/input/input.h"
#include "engine/platform/gui.h"
#include "engine/render/png_file.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

struct FrameCounts {
    int updates = 0;
    /// Frames finger 0 was held in.
    int held = 0;
    /// Frames the frame-time overlay was on.
    int overlay = 0;
};

class FrameCounter : public Component {
  public:
    /// Far more frames than any case runs: a run that misses its end fails instead of hanging.
    static constexpr int kRunawayFrames = 1000;

    explicit FrameCounter(FrameCounts* counts) : counts_(counts) {}

  protected:
    void Update() override {
        ++counts_->updates;
        // Adds 1 for a frame in which the finger is held and 0 otherwise, as the bool converts to
        // a number.
        counts_->held += Input::Current()->primaryPointerHeld();
        counts_->overlay += Gui::Current()->overlayVisible();
        if (counts_->updates >= kRunawayFrames) Engine::Current().RequestQuit();
    }

  private:
    // Points into the fixture, which outlives the engine and this component.
    FrameCounts* counts_;
};

class ApplicationTest : public testing::Test {
  protected:
    // Overwrites the five options set here, whatever the caller put in them; the frame count and
    // the file paths stay the caller's choice.
    Application Make(CommandLine options) {
        options.headless = true;
        options.width = 320;
        options.height = 200;
        options.fixedDt = 0.02f;
        options.seed = 7;
        Application app(std::move(options));
        app.defaultScene = "Counter";
        // Both lambdas run later, inside Run, when Make has long returned. They capture the
        // fixture through this and none of Make's own variables, which would be gone by then.
        app.onSetup = [this](Engine& engine) {
            engine.scenes().RegisterScene("Counter", [this](Scene&) {
                GameObject::Create("counter")->AddComponent<FrameCounter>(&counts);
                return true;
            });
        };
        return app;
    }
    /// Runs `frames` frames with this replay text as --script.
    int RunScript(std::uint64_t frames, const std::string& script) {
        CommandLine options;
        options.frames = frames;
        options.script = WriteScript(script);
        return Make(options).Run();
    }
    std::filesystem::path WriteScript(const std::string& text) {
        // The file name matters: the test for a bad script line looks for it in the error message.
        const auto path = folder / "application_test.jsonl";
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the path is handed out.
        std::ofstream(path) << text;
        return path;
    }

    FrameCounts counts;
    test::TempFolder folder;
};

TEST_F(ApplicationTest, HeadlessRunStepsTheGivenFramesAndExitsZero) {
    CommandLine options;
    options.frames = 4;
    EXPECT_EQ(Make(options).Run(), Application::kExitOk);
    EXPECT_EQ(counts.updates, 4);
    EXPECT_FALSE(Engine::HasCurrent());
}

TEST_F(ApplicationTest, ScriptDrivesTheInputFrameByFrame) {
    EXPECT_EQ(RunScript(5,
                        "# finger 0 held over frames 2 to 3\n"
                        "{\"frame\": 2, \"event\": \"down\", \"x\": 10, \"y\": 10}\n"
                        "{\"frame\": 4, \"event\": \"up\", \"x\": 10, \"y\": 10}\n"),
              Application::kExitOk);
    // Input is handled before Update, so the up event of frame 4 is already in effect in that
    // frame's update. That leaves frames 2 and 3.
    EXPECT_EQ(counts.held, 2);
}

TEST_F(ApplicationTest, F3TogglesTheFrameTimeOverlay) {
    // The key up between the two presses is needed: a second key down without it would count as a
    // repeat and not toggle again.
    EXPECT_EQ(RunScript(5,
                        "{\"frame\": 2, \"event\": \"keydown\", \"key\": \"F3\"}\n"
                        "{\"frame\": 3, \"event\": \"keyup\", \"key\": \"F3\"}\n"
                        "{\"frame\": 4, \"event\": \"keydown\", \"key\": \"F3\"}\n"),
              Application::kExitOk);
    // On from frame 2 and off again from frame 4, so frames 2 and 3 count.
    EXPECT_EQ(counts.overlay, 2);
}

TEST_F(ApplicationTest, TheStateDumpHoldsTheDiagnosticsOfTheDrawingRun) {
    CommandLine options;
    options.frames = 3;
    options.dumpState = (folder / "state.json").string();
    ASSERT_EQ(Make(options).Run(), Application::kExitOk);
    std::ifstream in(folder / "state.json");
    // With false as the last argument the parser doesn't throw. Bad or missing text gives a
    // discarded value, for which contains is false, so the next check catches it.
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    // Has to stop the test here, because looking up a missing key in a const json object is
    // undefined behaviour.
    ASSERT_TRUE(dump.contains("diagnostics"));
    const nlohmann::json& d = dump["diagnostics"];
    EXPECT_EQ(d["render"]["drawCalls"], dump["render"]["drawCalls"]) << "the same last frame";
    EXPECT_EQ(d["objects"]["gameObjects"], 1) << "the counter";
    EXPECT_TRUE(d["frame"]["worstMilliseconds"].is_number());
}

TEST_F(ApplicationTest, BadScriptLineIsAUsageErrorNamingTheLine) {
    LogCapture log;
    EXPECT_EQ(RunScript(1,
                        "{\"frame\": 1, \"event\": \"down\", \"x\": 1, \"y\": 1}\n"
                        "{\"frame\": 2, \"event\": \"pinch\"}\n"),
              Application::kExitUsage);
    EXPECT_TRUE(
        log.Contains("application_test.jsonl line 2: \"event\" must be one of", LogLevel::Error));
    // The bad line is meant for frame 2 of a run of one frame, yet no update happens: the whole
    // script is checked before the first frame.
    EXPECT_EQ(counts.updates, 0);
}

TEST_F(ApplicationTest, UnknownSceneIsAUsageError) {
    CommandLine options;
    options.scene = "Nowhere";
    LogCapture log;
    EXPECT_EQ(Make(options).Run(), Application::kExitUsage);
    EXPECT_TRUE(log.Contains("no scene named Nowhere", LogLevel::Error));
}

TEST_F(ApplicationTest, TheGameCanEndARunWithoutAFrameCount) {
    CommandLine options;
    // Zero means no limit, so the run lasts until something asks it to quit.
    options.frames = 0;
    options.script = WriteScript("{\"frame\": 3, \"event\": \"down\", \"x\": 1, \"y\": 1}\n");
    Application app = Make(options);
    // The capture copies the old hook before the new one replaces it. Calling app.onSetup from
    // inside the lambda instead would call the lambda itself without end.
    app.onSetup = [setup = app.onSetup](Engine& engine) {
        setup(engine);
        Input::Current()->fingerDown.Subscribe([&engine](int, glm::vec2) { engine.RequestQuit(); });
    };
    EXPECT_EQ(app.Run(), Application::kExitOk);
    // The quit request comes in the input phase of frame 3, and that frame still runs its update.
    EXPECT_EQ(counts.updates, 3);
}

struct StopCase {
    const char* name;
    int signal;
    /// Raised after this many frames were presented; 0 raises it while the run sets up.
    int afterFrame;
    // Updates expected in total, one more than afterFrame: a signal after 3 presented frames lets
    // a fourth run, and one during setup still lets the first run.
    int frames;
};

// ApplicationTest already derives from testing::Test, so this adds just the parameter interface.
// TestWithParam would bring in testing::Test a second time.
class StopSignal : public ApplicationTest, public testing::WithParamInterface<StopCase> {};

TEST_P(StopSignal, EndsTheRunWithinAFrameAndStillWritesTheDumpAndScreenshot) {
    const StopCase& c = GetParam();
    CommandLine options;
    // An ignored signal then shows up as a count of 1000 updates instead of a run that never ends.
    options.frames = FrameCounter::kRunawayFrames;
    options.dumpState = (folder / "state.json").string();
    options.screenshot = (folder / "last.png").string();
    Application app = Make(options);
    if (c.afterFrame == 0) {
        app.onSetup = [setup = app.onSetup, &c](Engine& engine) {
            setup(engine);
            // std::raise returns after the signal has been handled, so the application's handler
            // must be in place before the setup hook runs. The default action of SIGTERM would end
            // the whole test program.
            std::raise(c.signal);
        };
    }
    int presented = 0;
    app.onFramePresented = [&presented, &c] {
        // The count is raised before it is compared and so starts at 1, which means an afterFrame
        // of 0 never matches here.
        if (++presented == c.afterFrame) std::raise(c.signal);
    };
    LogCapture log;
    // Being stopped by a signal counts as a normal end, not as an error.
    EXPECT_EQ(app.Run(), Application::kExitOk);
    EXPECT_EQ(counts.updates, c.frames);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "state.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "last.png"));
    EXPECT_TRUE(log.Contains("stopped by", LogLevel::Info));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         testing::Values(StopCase{"TermWhileSettingUp", SIGTERM, 0, 1},
                                         StopCase{"TermAfterThreeFrames", SIGTERM, 3, 4},
                                         StopCase{"InterruptAfterOneFrame", SIGINT, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplicationTest, KeepsTheRunsLogInTheStateFolder) {
    CommandLine options;
    options.frames = 2;
    LogCapture quiet;
    EXPECT_EQ(Make(options).Run(), Application::kExitOk);
    const auto log = ReadFileText(UserFolders::Path(UserFolder::State) / "log.txt");
    ASSERT_TRUE(log.has_value());
    // The 7 is the seed that Make sets. The line must reach the file even though a LogCapture is
    // active during the run.
    EXPECT_NE(log->find("[info] seed 7"), std::string::npos) << *log;
}

TEST_F(ApplicationTest, AStateFolderThatCannotBeMadeIsAWarningAndTheRunGoesOn) {
    // A file can't contain a folder, so creating plain/save fails whatever rights the user has.
    std::ofstream(folder / "plain") << "a file where the save folder's parent should be";
    CommandLine options;
    options.frames = 2;
    options.saveDir = (folder / "plain" / "save").string();
    LogCapture log;
    EXPECT_EQ(Make(options).Run(), Application::kExitOk);
    EXPECT_EQ(counts.updates, 2);
    EXPECT_TRUE(log.Contains("no log file", LogLevel::Warning));
}

struct IconCase {
    const char* name;
    // Prepares the icon file before the run: a real picture, nothing at all, or text that is no
    // picture.
    std::function<void(const std::filesystem::path& file)> make;
    bool shown;
};

class WindowIcon : public ApplicationTest, public testing::WithParamInterface<IconCase> {};

TEST_P(WindowIcon, IsShownOrElseAWarningAndTheRunGoesOn) {
    const IconCase& c = GetParam();
    c.make(folder / "icon.png");
    CommandLine options;
    options.frames = 2;
    // The temporary folder becomes the assets root, which is why the icon can be given by its bare
    // name below.
    options.assets = folder.path().string();
    Application app = Make(options);
    app.windowIcon = "icon.png";
    LogCapture log;
    EXPECT_EQ(app.Run(), Application::kExitOk);
    EXPECT_EQ(counts.updates, 2);
    // The warning must appear exactly when the icon can't be shown, so the two flags are
    // opposites.
    EXPECT_EQ(log.Contains("no icon from " + (folder / "icon.png").string(), LogLevel::Warning),
              !c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WindowIcon,
    testing::Values(IconCase{"APng",
                             [](const std::filesystem::path& file) {
                                 // One colour for each of the 16 * 8 = 128 pixels, matching the
                                 // width and height given to Write.
                                 const std::vector<Color32> pixels(16 * 8,
                                                                   Color32(255, 0, 128, 255));
                                 // ASSERT_TRUE returns from the enclosing function without a
                                 // value, which works here because the lambda returns nothing. A
                                 // failure leaves the lambda and not the test itself.
                                 ASSERT_TRUE(png_file::Write(file, 16, 8, pixels));
                             },
                             true},
                    IconCase{"Missing", [](const std::filesystem::path&) {}, false},
                    IconCase{"NotAPng",
                             [](const std::filesystem::path& file) {
                                 std::ofstream(file) << "not a picture";
                             },
                             false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApplicationAssets, DefaultRootIsTheBuildTreesAssetsFolder) {
    // The test programs sit in <build>/tests, as strandsalon sits in <build>/app.
    EXPECT_EQ(Application::DefaultAssetsRoot(), std::filesystem::canonical(STRAND_ASSETS_DIR));
}

}  // namespace
