// The log's file: lines with the time and level appended run after run, a few earlier files
// kept once it grows, nothing written through whatever is planted at its name, and a folder or
// disk that refuses it leaves the log on the terminal with a warning.
#include "engine/core/log_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& file) {
    return ReadFileText(file).value_or("<missing>");
}

TEST(LogFile, AppendsTimedLinesAndTheNextRunAddsToThem) {
    TempFolder folder;
    LogCapture quiet;
    {
        LogFile file(folder.path());
        ASSERT_TRUE(file.writing());
        Log::Info("first run");
    }
    Log::Info("between runs, nowhere");
    {
        LogFile file(folder.path());
        Log::Warning("second run");
    }
    const std::regex expected(
        "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\[info\\] first run\n"
        "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\[warning\\] second run\n");
    EXPECT_TRUE(std::regex_match(Text(folder / "log.txt"), expected)) << Text(folder / "log.txt");
    EXPECT_FALSE(fs::exists(LogFile::Earlier(folder.path(), 1)));
}

TEST(LogFile, LinesBelowThePrintLevelStayOutOfTheFile) {
    TempFolder folder;
    LogCapture quiet;
    {
        LogFile file(folder.path());
        Log::SetPrintLevel(LogLevel::Warning);
        Log::Info("chatter");
        Log::Error("trouble");
        Log::SetPrintLevel(LogLevel::Info);
    }
    EXPECT_EQ(Text(folder / "log.txt").find("chatter"), std::string::npos);
    EXPECT_NE(Text(folder / "log.txt").find("[error] trouble"), std::string::npos);
}

// Every run writes more than the rotation size, so each start moves the files one along.
TEST(LogFile, AGrownFileIsMovedAsideAndOnlyTheNewestEarlierOnesAreKept) {
    TempFolder folder;
    LogCapture quiet;
    constexpr int kRuns = LogFile::kKeptFiles + 3;
    for (int run = 1; run <= kRuns; ++run) {
        LogFile file(folder.path(), 16);
        Log::Info("run " + std::to_string(run));
    }
    EXPECT_NE(Text(folder / "log.txt").find("run " + std::to_string(kRuns) + "\n"),
              std::string::npos);
    for (int n = 1; n <= LogFile::kKeptFiles; ++n)
        EXPECT_NE(Text(LogFile::Earlier(folder.path(), n))
                      .find("run " + std::to_string(kRuns - n) + "\n"),
                  std::string::npos)
            << "log." << n << ".txt";
    EXPECT_FALSE(fs::exists(LogFile::Earlier(folder.path(), LogFile::kKeptFiles + 1)));
}

struct PlantedCase {
    const char* name;
    std::function<void(const fs::path& logTxt, const fs::path& victim)> plant;
};

class PlantedAtLogTxt : public testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedAtLogTxt, IsNeverWrittenThroughAndTheLogGoesOn) {
    TempFolder folder;
    const fs::path victim = folder / "victim.txt";
    std::ofstream(victim) << "keep";
    const fs::path logTxt = folder / "log.txt";
    GetParam().plant(logTxt, victim);
    const fs::file_type planted = fs::symlink_status(logTxt).type();
    LogCapture log;
    {
        // A rotation size of one: a planted thing must not be moved about either.
        LogFile file(folder.path(), 1);
        EXPECT_FALSE(file.writing());
        Log::Info("still talking");
    }
    EXPECT_TRUE(log.Contains("no log file: cannot write " + logTxt.string(), LogLevel::Warning));
    EXPECT_TRUE(log.Contains("still talking"));
    EXPECT_EQ(fs::symlink_status(logTxt).type(), planted);
    EXPECT_EQ(Text(victim), "keep");
    EXPECT_FALSE(fs::exists(folder / "nowhere.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Things, PlantedAtLogTxt,
    testing::Values(PlantedCase{"LinkToAFile",
                                [](const fs::path& logTxt, const fs::path& victim) {
                                    fs::create_symlink(victim, logTxt);
                                }},
                    // Following it would create the file it names.
                    PlantedCase{"LinkToNothing",
                                [](const fs::path& logTxt, const fs::path&) {
                                    fs::create_symlink(logTxt.parent_path() / "nowhere.txt",
                                                       logTxt);
                                }},
                    // Opening a pipe for writing waits for a reader that never comes.
                    PlantedCase{"Pipe",
                                [](const fs::path& logTxt, const fs::path&) {
                                    ASSERT_EQ(::mkfifo(logTxt.c_str(), 0600), 0);
                                }},
                    PlantedCase{"Folder", [](const fs::path& logTxt,
                                             const fs::path&) { fs::create_directory(logTxt); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    mode_t folderMode;
    std::function<bool()> fault;  // run in the child first; false when it cannot be set up
    const char* warning;
};

class RefusedLog : public testing::TestWithParam<RefusedCase> {};

// In a child: the fault must not reach the test process, and a signal that ends the child
// is the failure this guards against.
TEST_P(RefusedLog, WarnsOnTheTerminalAndTheProgramGoesOn) {
    const RefusedCase& c = GetParam();
    TempFolder folder;
    ::chmod(folder.path().c_str(), c.folderMode);
    const ChildOutcome outcome = RunInChild([&] {
        if (!c.fault()) return std::string("cannot set up the fault");
        LogCapture log;
        LogFile file(folder.path());
        Log::Info(std::string(128 * 1024, 'x'));
        Log::Info("after the fault");
        std::string said;
        for (const LogEntry& e : log.entries())
            if (e.level == LogLevel::Warning) said += e.message + "\n";
        return said + (file.writing() ? "still writing" : "stopped writing") +
               (log.Contains("after the fault") ? ", went on" : "");
    });
    ::chmod(folder.path().c_str(), 0755);
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    EXPECT_NE(outcome.reported.find(c.warning), std::string::npos) << outcome.reported;
    EXPECT_NE(outcome.reported.find((folder / "log.txt").string()), std::string::npos)
        << outcome.reported;
    EXPECT_NE(outcome.reported.find("stopped writing, went on"), std::string::npos)
        << outcome.reported;
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedLog,
                         testing::Values(RefusedCase{"ReadOnlyFolder", 0555, DropRoot,
                                                     "(Permission denied)"},
                                         RefusedCase{"DiskFullMidRun", 0755, SmallFileSizeLimit,
                                                     "could not be written (File too large)"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
