/*
 * Checks how lists of arguments become a CommandLine and which lists are turned down. Tests of
 * good input read the parsed fields back one by one, while the parameterised suite feeds a bad
 * list per case and looks for a piece of the message left in the error string. That string is an
 * out parameter: tests hand in their own and print it when a parse gives nothing though it should
 * succeed. Several cases depend on the disk, because the parser checks the paths that options name
 * while it parses.
 */
#include "engine/platform/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

using namespace engine;

namespace {

// Takes the list by value so a test can write it in braces, even an empty one. The list holds
// options only, with no program name in front: its first element is already read as an option.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
    return CommandLine::Parse(args, error);
}

TEST(CommandLine, DefaultsWithoutArguments) {
    std::string error;
    auto cl = Parse({}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_FALSE(cl->headless);
    EXPECT_FALSE(cl->fullscreen);
    EXPECT_EQ(cl->width, 1280);
    EXPECT_EQ(cl->height, 800);
    // Zero comes from the default alone, since "--frames 0" is refused as a bad value. It
    // therefore means that no count was asked for.
    EXPECT_EQ(cl->frames, 0u);
    EXPECT_FALSE(cl->seed);
    // "--fixed-dt 0" is refused too, so 0 can stand for no fixed step given.
    EXPECT_EQ(cl->fixedDt, 0.0f);
}

TEST(CommandLine, ReadsEveryValueOption) {
    const test::TempFolder dir;
    // --assets must name a folder that exists, so it is made before the parse. The "saves" folder
    // is not made here, and --savedir accepts it all the same.
    std::filesystem::create_directories(dir / "assets");
    // The script has to exist as a file when the parse runs. The temporary stream closes at the
    // end of this statement, so the file is there in time.
    std::ofstream(dir / "drag.jsonl") << "\n";
    std::string error;
    // Mixes both ways to give a value: "--frames=12" in one argument and "--size", "640x480" in
    // two. The capitals in "out.PNG" show that the check for .png ignores case.
    auto cl = Parse({"--headless",
                     "--fullscreen",
                     "--size",
                     "640x480",
                     "--frames=12",
                     "--script",
                     (dir / "drag.jsonl").string(),
                     "--screenshot",
                     (dir / "out.PNG").string(),
                     "--dump-state",
                     (dir / "state.json").string(),
                     "--scene",
                     "Salon",
                     "--customer",
                     "Leo",
                     "--lang",
                     "en",
                     "--assets",
                     (dir / "assets").string(),
                     "--seed",
                     "42",
                     "--fixed-dt",
                     "0.02",
                     "--savedir",
                     (dir / "saves").string()},
                    error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_TRUE(cl->fullscreen);
    EXPECT_EQ(cl->width, 640);
    EXPECT_EQ(cl->height, 480);
    EXPECT_EQ(cl->frames, 12u);
    EXPECT_EQ(cl->script, (dir / "drag.jsonl").string());
    EXPECT_EQ(cl->screenshot, (dir / "out.PNG").string());
    EXPECT_EQ(cl->dumpState, (dir / "state.json").string());
    EXPECT_EQ(cl->scene, "Salon");
    EXPECT_EQ(cl->customer, "Leo");
    EXPECT_EQ(cl->lang, "en");
    EXPECT_EQ(cl->assets, (dir / "assets").string());
    EXPECT_EQ(cl->seed, 42u);
    // 0.02 has no exact binary form, so the comparison allows a few units in the last place.
    EXPECT_FLOAT_EQ(cl->fixedDt, 0.02f);
    EXPECT_EQ(cl->saveDir, (dir / "saves").string());
}

// --kiosk switches on fullscreen besides its own flag but leaves the sound alone; --nosound must
// not bring kiosk or headless with it.
TEST(CommandLine, KioskIsFullScreenAndNoSoundIsOnlySilence) {
    std::string error;
    auto kiosk = Parse({"--kiosk"}, error);
    ASSERT_TRUE(kiosk) << error;
    EXPECT_TRUE(kiosk->kiosk);
    EXPECT_TRUE(kiosk->fullscreen);
    EXPECT_FALSE(kiosk->noSound);
    auto quiet = Parse({"--nosound"}, error);
    ASSERT_TRUE(quiet) << error;
    EXPECT_TRUE(quiet->noSound);
    EXPECT_FALSE(quiet->kiosk);
    EXPECT_FALSE(quiet->headless);
}

TEST(CommandLine, HeadlessRunsOneFrameUnlessToldOtherwise) {
    std::string error;
    EXPECT_EQ(Parse({"--headless"}, error)->frames, 1u);
    // The count comes before --headless here, so the default of one frame must not overwrite a
    // count already read: 3 stays 3.
    EXPECT_EQ(Parse({"--frames", "3", "--headless"}, error)->frames, 3u);
}

TEST(CommandLine, LaterWindowedUndoesFullscreen) {
    std::string error;
    EXPECT_FALSE(Parse({"--fullscreen", "--windowed"}, error)->fullscreen);
}

// One refused list. The name becomes part of the test's name, so it must be unique in the suite
// and hold only letters, digits and underscores.
struct BadArgs {
    const char* name;
    std::vector<std::string> args;
    const char* expectedError;
};

class CommandLineErrors : public testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineErrors, NameTheOptionAndTheProblem) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(GetParam().args, error));
    // Searches for a piece of the message instead of comparing the whole, so a case can state just
    // the part it is about, such as "bad value for --size".
    EXPECT_NE(error.find(GetParam().expectedError), std::string::npos) << error;
}

// Some cases sit on an edge. After --screenshot, "--headless" is not swallowed as the value, yet
// "-3" after --frames is taken as one and then found bad. "0x800" is a width of 0 and a height of
// 800, not a hexadecimal number. NaN compares false with every bound, so a check that only looks
// for values too small or too large would let it through. The paths "/", "/tmp" and "/dev/null"
// are expected to exist on the machine that runs the tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    testing::Values(
        BadArgs{"unknown", {"--fast"}, "unknown option: --fast"},
        BadArgs{"bare_word", {"salon"}, "unknown option: salon"},
        BadArgs{"missing_value", {"--frames"}, "--frames needs a value: N"},
        BadArgs{"option_as_value", {"--screenshot", "--headless"}, "--screenshot needs a value"},
        BadArgs{"flag_with_value", {"--headless=1"}, "--headless takes no value"},
        BadArgs{"zero_frames", {"--frames", "0"}, "bad value for --frames: '0'"},
        BadArgs{"negative_frames", {"--frames", "-3"}, "bad value for --frames: '-3'"},
        BadArgs{"text_frames", {"--frames", "ten"}, "bad value for --frames: 'ten'"},
        BadArgs{"size_without_x", {"--size", "1280"}, "bad value for --size"},
        BadArgs{"size_zero", {"--size", "0x800"}, "bad value for --size"},
        BadArgs{"size_huge", {"--size", "100000x800"}, "bad value for --size"},
        BadArgs{"seed_fraction", {"--seed", "1.5"}, "bad value for --seed"},
        BadArgs{"dt_zero", {"--fixed-dt", "0"}, "bad value for --fixed-dt"},
        BadArgs{"dt_too_long", {"--fixed-dt", "2"}, "bad value for --fixed-dt"},
        BadArgs{"dt_nan", {"--fixed-dt", "nan"}, "bad value for --fixed-dt"},
        BadArgs{"scene_path", {"--scene", "../secrets"}, "bad value for --scene"},
        BadArgs{"scene_empty", {"--scene="}, "bad value for --scene"},
        BadArgs{"customer_path", {"--customer", "Characters/Anton"}, "bad value for --customer"},
        BadArgs{"lang_other", {"--lang", "fr"}, "bad value for --lang: 'fr' (expected zh or en)"},
        BadArgs{"lang_upper", {"--lang=EN"}, "bad value for --lang: 'EN'"},
        BadArgs{"missing_script", {"--script", "/no/such/replay.jsonl"}, "--script: no file"},
        BadArgs{"script_folder", {"--script", "/"}, "--script: no file '/'"},
        BadArgs{"missing_assets", {"--assets", "/no/such/assets"}, "--assets: no folder"},
        BadArgs{"screenshot_not_png", {"--screenshot", "out.jpg"}, "must end in .png"},
        BadArgs{"screenshot_no_folder",
                {"--screenshot", "/no/such/out.png"},
                "--screenshot: no folder '/no/such'"},
        BadArgs{
            "dump_no_folder", {"--dump-state", "/no/such/state.json"}, "--dump-state: no folder"},
        BadArgs{"dump_is_folder", {"--dump-state", "/tmp"}, "is a folder"},
        BadArgs{"savedir_is_file", {"--savedir", "/dev/null"}, "--savedir: '/dev/null' is a file"},
        BadArgs{"savedir_empty", {"--savedir="}, "bad value for --savedir"}),
    [](const auto& info) { return std::string(info.param.name); });

// The placeholders are part of the match, so the help must show "--size WxH" and not just the
// name. The list is kept by hand: a new option is checked only once it is added here.
TEST(CommandLine, HelpListsEveryOption) {
    std::string error;
    EXPECT_TRUE(Parse({"--help"}, error)->help);
    const std::string help = CommandLine::HelpText();
    for (const char* option :
         {"--headless", "--fullscreen", "--windowed", "--size WxH", "--frames N", "--script FILE",
          "--screenshot PATH", "--dump-state PATH", "--scene NAME", "--customer NAME",
          "--lang zh|en", "--nosound", "--kiosk", "--savedir DIR", "--assets DIR", "--seed N",
          "--fixed-dt S", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
