/*
 * Turns the program's arguments into a CommandLine, or into one error line for the user. A single
 * option table drives both parsing and the help text: Parse looks up a row, settles whether it has
 * a value and lets the row's apply function check and store it. Checks that need the file system
 * or depend on several options wait until the last argument has been read. The first problem ends
 * parsing and the half-filled result is dropped, so apply functions may store a value before
 * judging it.
 */
#include "engine/platform/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

// Large enough for any display, small enough that a typo does not ask for a huge window.
constexpr int kMaxWindowSide = 16384;

// The whole text must be digits: from_chars takes no sign or leading space for an unsigned type,
// "12px" fails because reading stops before its end, and a number too big for 64 bits comes back
// as an error. `out` may already be changed when this returns false, as with "12px".
bool ParseUnsigned(std::string_view text, std::uint64_t& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The range is checked while the value is still 64 bits wide; narrowing first could turn
// 4294967297 into 1. `out` is written only on success.
bool ParsePositiveInt(std::string_view text, int max, int& out) {
    std::uint64_t value = 0;
    if (!ParseUnsigned(text, value) || value == 0 || value > static_cast<std::uint64_t>(max))
        return false;
    out = static_cast<int>(value);
    return true;
}

// Splits at the first x: "1280x800" gives 1280 and 800, while "1280x" fails on its empty second
// half and "1x2x3" on "2x3". The width may be set even though the height is then refused.
bool ParseSize(std::string_view text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    return x != std::string_view::npos &&
           ParsePositiveInt(text.substr(0, x), kMaxWindowSide, width) &&
           ParsePositiveInt(text.substr(x + 1), kMaxWindowSide, height);
}

bool ParseSeconds(std::string_view text, float& out) {
    // from_chars for floats wants the whole text to be a number; "0.016" and "1e-2" both pass.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also reads "inf" and "nan", and neither gets past these tests. The upper limit is
    // inclusive: 1 passes, 1.5 does not.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() &&
           std::isfinite(out) && out > 0.0f && out <= 1.0f;
}

// Scene and customer names become resource paths ("Scenes/" + name): no folders, no dots.
bool IsPlainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        // The cast matters because isalnum is undefined for negative values, which bytes above 127
        // are where char is signed.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// Lets "Shot.PNG" pass as a .png file. A file called just ".png" has no extension by the rules of
// std::filesystem, so it yields an empty string.
std::string LowerEnding(const std::filesystem::path& path) {
    std::string ending = path.extension().string();
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending;
}

// An output file must go into a folder that exists and must not be a folder itself.
bool CheckOutputPath(const char* option, const std::string& value, std::string& error) {
    namespace fs = std::filesystem;
    // With an error code the queries do not throw; a path that cannot be examined simply counts as
    // not being a folder.
    std::error_code ec;
    const fs::path path(value);
    const fs::path parent = path.parent_path();
    if (fs::is_directory(path, ec)) {
        error = std::string(option) + ": '" + value + "' is a folder, not a file";
        return false;
    }
    // A bare file name has an empty parent and goes into the current folder. Asking is_directory
    // about the empty path would refuse it.
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        error = std::string(option) + ": no folder '" + parent.string() + "'";
        return false;
    }
    return true;
}

// The files and folders named on the command line, once every option is read.
bool CheckPaths(const CommandLine& cl, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!cl.script.empty() && !fs::is_regular_file(cl.script, ec)) {
        error = "--script: no file '" + cl.script + "'";
        return false;
    }
    if (!cl.assets.empty() && !fs::is_directory(cl.assets, ec)) {
        error = "--assets: no folder '" + cl.assets + "'";
        return false;
    }
    // Unlike the assets folder, this one may be absent; only something that exists and is not a
    // folder is refused.
    if (!cl.saveDir.empty() && fs::exists(cl.saveDir, ec) && !fs::is_directory(cl.saveDir, ec)) {
        error = "--savedir: '" + cl.saveDir + "' is a file, not a folder";
        return false;
    }
    if (!cl.screenshot.empty()) {
        if (LowerEnding(cl.screenshot) != ".png") {
            error = "--screenshot: '" + cl.screenshot + "' must end in .png";
            return false;
        }
        if (!CheckOutputPath("--screenshot", cl.screenshot, error)) return false;
    }
    return cl.dumpState.empty() || CheckOutputPath("--dump-state", cl.dumpState, error);
}

// One row of the option table. `value` decides whether Parse looks for a value, and a row that has
// one needs `expects` too, because the error line is built from it.
struct Option {
    const char* name;
    /// Placeholder shown in --help; null for a flag without a value.
    const char* value;
    /// What a bad value must look like, for the error line.
    const char* expects;
    const char* help;
    // Stores the value in `cl` and returns false if it is unusable. A plain function pointer, so
    // the lambdas in the table cannot capture anything. Flags receive an empty value and must
    // return true, since their `expects` is null and cannot go into an error line.
    bool (*apply)(CommandLine& cl, std::string_view value);
};

// Flags return the value of their own assignment, which is true; --windowed assigns false and
// therefore negates it. Rows are applied in the order of the arguments, so a repeated option keeps
// its last value. The order of the rows is the order of the help text.
const Option kOptions[] = {
    {"--headless", nullptr, nullptr,
     "run without a display or sound (offscreen video, dummy audio)",
     [](CommandLine& cl, std::string_view) { return cl.headless = true; }},
    {"--fullscreen", nullptr, nullptr, "start full screen (F11 toggles)",
     [](CommandLine& cl, std::string_view) { return cl.fullscreen = true; }},
    {"--windowed", nullptr, nullptr, "start in a window (the default)",
     [](CommandLine& cl, std::string_view) { return !(cl.fullscreen = false); }},
    {"--size", "WxH", "a size such as 1280x800", "window size in pixels (default 1280x800)",
     [](CommandLine& cl, std::string_view v) { return ParseSize(v, cl.width, cl.height); }},
    {"--frames", "N", "a positive whole number",
     "stop after N frames (headless default 1, windowed default until closed)",
     [](CommandLine& cl, std::string_view v) {
         // Zero is refused because the frame loop takes a count of 0 to mean no limit.
         return ParseUnsigned(v, cl.frames) && cl.frames > 0;
     }},
    {"--script", "FILE", "a file name", "play input from a JSON-lines replay file",
     [](CommandLine& cl, std::string_view v) {
         cl.script = v;
         return !v.empty();
     }},
    {"--screenshot", "PATH", "a file name", "write a PNG of the last frame",
     [](CommandLine& cl, std::string_view v) {
         cl.screenshot = v;
         return !v.empty();
     }},
    {"--dump-state", "PATH", "a file name", "write the JSON state of the scenes at exit",
     [](CommandLine& cl, std::string_view v) {
         cl.dumpState = v;
         return !v.empty();
     }},
    {"--scene", "NAME", "a scene name of letters, digits, _ and -",
     "start in this scene (default: the game's first scene)",
     [](CommandLine& cl, std::string_view v) {
         cl.scene = v;
         // Only the spelling is checked here; whether the scene exists is found out in
         // Application::Run, once the scenes are registered.
         return IsPlainName(v);
     }},
    {"--customer", "NAME", "a customer name of letters, digits, _ and -",
     "seat this customer in the salon chair (see the list below)",
     [](CommandLine& cl, std::string_view v) {
         cl.customer = v;
         return IsPlainName(v);
     }},
    {"--lang", "zh|en", "zh or en",
     "speak Chinese or English for this run (the saved choice stays)",
     [](CommandLine& cl, std::string_view v) {
         cl.lang = v;
         return v == "zh" || v == "en";
     }},
    {"--nosound", nullptr, nullptr, "no sound for this run (the saved settings stay)",
     [](CommandLine& cl, std::string_view) { return cl.noSound = true; }},
    {"--kiosk", nullptr, nullptr,
     "full screen; quitting only through the grown-ups' gate (for shared machines)",
     [](CommandLine& cl, std::string_view) { return cl.kiosk = cl.fullscreen = true; }},
    {"--savedir", "DIR", "a folder name",
     "keep styles, settings, logs and photos under DIR instead of the user's folders",
     [](CommandLine& cl, std::string_view v) {
         cl.saveDir = v;
         return !v.empty();
     }},
    {"--assets", "DIR", "a folder", "assets root (default: the assets folder beside the program)",
     [](CommandLine& cl, std::string_view v) {
         cl.assets = v;
         return !v.empty();
     }},
    {"--seed", "N", "a whole number", "seed of the random generator (reproducible runs)",
     [](CommandLine& cl, std::string_view v) {
         // Goes through a local because `cl.seed` is optional: 0 is a valid seed and differs from
         // no seed given.
         std::uint64_t seed = 0;
         if (!ParseUnsigned(v, seed)) return false;
         cl.seed = seed;
         return true;
     }},
    {"--fixed-dt", "S", "seconds above 0 and at most 1",
     "fixed frame time in seconds (reproducible runs)",
     [](CommandLine& cl, std::string_view v) { return ParseSeconds(v, cl.fixedDt); }},
    {"--help", nullptr, nullptr, "show this list and exit",
     [](CommandLine& cl, std::string_view) { return cl.help = true; }},
};

// Matches the full name, case included; abbreviations are not accepted. The result points into the
// static table, so it stays valid, and is null for an unknown name.
const Option* FindOption(std::string_view name) {
    for (const Option& o : kOptions)
        if (name == o.name) return &o;
    return nullptr;
}

}  // namespace

// Reads the arguments from left to right, where `args` excludes the program's name. `error` is set
// only when nullopt is returned.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine cl;
    bool framesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=' only, so "--script=a=b" passes "a=b" on as the file name.
        if (const auto eq = arg.find('='); eq != std::string_view::npos && arg.starts_with("--")) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const Option* option = FindOption(name);
        if (!option) {
            error = "unknown option: " + std::string(arg) + " (see --help)";
            return std::nullopt;
        }
        std::string_view value;
        // An inline value is taken as it is, even if it is empty or starts with "--". A separate
        // one may start with a single dash: "--seed -1" reaches the apply function, which refuses
        // it.
        if (option->value) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                // "--screenshot --headless" forgot the file name; it does not mean a file
                // called "--headless".
                value = args[++i];
            } else {
                error = std::string(name) + " needs a value: " + option->value;
                return std::nullopt;
            }
        } else if (inlineValue) {
            error = std::string(name) + " takes no value";
            return std::nullopt;
        }
        if (!option->apply(cl, value)) {
            error = "bad value for " + std::string(name) + ": '" + std::string(value) +
                    "' (expected " + option->expects + ")";
            return std::nullopt;
        }
        // Remembered separately, because the count alone does not tell whether the option was
        // given.
        framesGiven |= name == "--frames";
    }
    // Done after the loop so that "--frames 10 --headless" and "--headless --frames 10" both run
    // 10 frames.
    if (cl.headless && !framesGiven) cl.frames = 1;
    if (!CheckPaths(cl, error)) return std::nullopt;
    return cl;
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    std::vector<std::string> args;
    // Starts at 1 to leave out the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, error);
}

std::string CommandLine::HelpText() {
    std::string text = "usage: strandsalon [options]\n";
    for (const Option& o : kOptions) {
        std::string left = std::string("  ") + o.name;
        if (o.value) left += std::string(" ") + o.value;
        // Pads the left column to 22 characters: "  --headless" has 12 and gets 10 spaces. The
        // length test keeps resize from cutting a longer entry short.
        if (left.size() < 22) left.resize(22, ' ');
        text += left + " " + o.help + "\n";
    }
    return text;
}

}  // namespace engine
