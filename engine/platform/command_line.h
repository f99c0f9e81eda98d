#pragma once
// The options of the strandsalon executable, parsed from argv.
//
//   std::string error;
//   auto options = CommandLine::Parse({"--headless", "--frames", "5"}, error);
//   if (!options) { fprintf(stderr, "%s\n", error.c_str()); return 2; }
//
// Every option takes its value as the next argument or after '=' ("--frames=5"); a next
// argument starting with "--" is not taken as a value. The table in command_line.cpp is the
// one list of options: the parser and --help both read it. Paths are checked here too:
// --script must be a file, --assets a folder, --screenshot a .png and --dump-state a file,
// each output in a folder that exists, and --savedir must not be a file. Nothing here runs a shell
// or opens a file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CommandLine {
    /// Offscreen video, dummy audio, a hidden window; defaults to one frame.
    bool headless = false;
    /// Start full screen (desktop resolution); --windowed clears it.
    bool fullscreen = false;
    /// Window size in screen coordinates (or the offscreen size when headless).
    int width = 1280;
    int height = 800;
    /// Frames to run before exiting; 0 = until the window is closed.
    std::uint64_t frames = 0;
    /// Input replay (JSON lines, see engine/input/input_replay.h).
    std::string script;
    /// PNG of the last frame.
    std::string screenshot;
    /// JSON state dump of the scenes at exit.
    std::string dumpState;
    /// Scene to start in (letters, digits, _ and -); empty = the application's default.
    std::string scene;
    /// Customer to seat in the salon (letters, digits, _ and -); the game checks the name.
    /// Empty = the game's default.
    std::string customer;
    /// Language of the game's texts for this run, "zh" or "en"; the saved choice stays as it
    /// was. Empty = the saved choice.
    std::string lang;
    /// No sound at all for this run, whatever the settings say.
    bool noSound = false;
    /// Full screen, and the game can be left only through the grown-ups' gate.
    bool kiosk = false;
    /// Everything the game writes for the user (styles, settings, logs, photos) goes under
    /// this folder, made when missing; empty = the user's usual folders.
    std::string saveDir;
    /// Assets root; empty = Application::DefaultAssetsRoot().
    std::string assets;
    /// Seed of the random generator; none = a new one each run (logged).
    std::optional<std::uint64_t> seed;
    /// Seconds per frame instead of the measured frame time; 0 = measured.
    float fixedDt = 0.0f;
    bool help = false;

    /// Null, with a one-line `error` naming the option, on an unknown option or bad value.
    /// `args` excludes the program name.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string& error);
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);

    /// Usage line plus one line per option.
    static std::string HelpText();
};

}  // namespace engine
