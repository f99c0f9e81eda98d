// The one file writer: it replaces regular files only, never writes through a link, and
// leaves no temporary behind, its own stale ones included.
#include "engine/core/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Runs WriteFileAtomically against real files in a fresh TempFolder for each test, then checks the
// result, the error text and what is left in the folder. This helper predicts the name the writer
// gives its temporary (for process 42, "state.json.tmp-42"), so tests can plant something there or
// look for what remains. One parameterised suite puts something other than a regular file at the
// target. The other runs the save in a child process under a fault, so that lowered rights or
// limits do not stay with the test process.
std::string Temporary(const fs::path& file, pid_t pid) {
    return file.string() + ".tmp-" + std::to_string(pid);
}

int Entries(const fs::path& folder) {
    int count = 0;
    // Counts direct entries under whatever name, so a leftover temporary shows up even if its name
    // is not the one Temporary predicts.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

// `make` plants something at `target` and may use `victim`, a file that must survive; `kind` is
// the wording the error must give for what was planted.
struct TargetCase {
    const char* name;
    std::function<void(const fs::path& target, const fs::path& victim)> make;
    const char* kind;
};

class NotARegularFile : public testing::TestWithParam<TargetCase> {};

TEST_P(NotARegularFile, IsLeftAsItIsWithAClearError) {
    const TargetCase& c = GetParam();
    TempFolder folder;
    const fs::path victim = folder.path() / "victim.txt";
    std::ofstream(victim) << "keep";
    const fs::path target = folder.path() / "state.json";
    c.make(target, victim);
    // Counted after planting, so both the victim and the planted thing are in the number: 2 in
    // these cases.
    const int before = Entries(folder.path());
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(target, "new", &error));
    // The closing bracket is not part of the search, so the message may say more after the kind.
    EXPECT_NE(error.find("is not a regular file (" + std::string(c.kind)), std::string::npos)
        << error;
    // symlink_status looks at the link itself. Following it to victim.txt would report a regular
    // file and fail the link case although nothing was replaced.
    EXPECT_EQ(fs::symlink_status(target).type() == fs::file_type::regular, false);
    EXPECT_EQ(ReadFileText(victim).value_or(""), "keep");
    EXPECT_EQ(Entries(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, NotARegularFile,
    testing::Values(TargetCase{"SymbolicLink",
                               [](const fs::path& target, const fs::path& victim) {
                                   fs::create_symlink(victim, target);
                               },
                               "a symbolic link"},
                    TargetCase{"LinkToADevice",
                               [](const fs::path& target, const fs::path&) {
                                   // The device swallows whatever is written, so a write through
                                   // this link would leave no trace in the victim; the refusal,
                                   // the error text and the link still being there are what show
                                   // it.
                                   fs::create_symlink("/dev/null", target);
                               },
                               "a symbolic link"},
                    TargetCase{"Pipe",
                               [](const fs::path& target, const fs::path&) {
                                   // A failed ASSERT here returns from this lambda only; the test
                                   // body goes on and its own checks then fail.
                                   ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
                               },
                               "a pipe"},
                    TargetCase{"Folder",
                               [](const fs::path& target, const fs::path&) {
                                   fs::create_directory(target);
                               },
                               "a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteFileAtomically, NeverWritesThroughALinkAtItsTemporaryName) {
    TempFolder folder;
    const fs::path victim = folder.path() / "victim.txt";
    std::ofstream(victim) << "keep";
    const fs::path target = folder.path() / "state.json";
    // The link has the very name this process will want for its temporary, while the target does
    // not exist yet. The refusal must therefore come from creating the temporary, which the
    // "cannot create" text below confirms.
    fs::create_symlink(victim, Temporary(target, ::getpid()));
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(target, "new", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_EQ(ReadFileText(victim).value_or(""), "keep");
    EXPECT_FALSE(fs::exists(target));
}

TEST(WriteFileAtomically, RemovesTheStaleTemporariesOfGoneProcessesOnly) {
    TempFolder folder;
    const fs::path target = folder.path() / "state.json";
    const pid_t gone = ::fork();
    // _exit leaves without running the exit handlers or flushing the buffers copied from the test
    // process.
    if (gone == 0) ::_exit(0);
    // Must come before waitpid: a failed fork gives -1, which waitpid would take to mean any
    // child.
    ASSERT_GT(gone, 0);
    // Until it is waited for, an ended child still holds its process id and would look alive.
    // After this the id belongs to no process, which makes the file below stale.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    std::ofstream(Temporary(target, gone)) << "half";
    // The parent process is still running, so its id stands for another process in the middle of a
    // save.
    std::ofstream(Temporary(target, ::getppid())) << "another save at work";
    std::ofstream(folder.path() / "state.json.tmp-notapid") << "not ours";

    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(ReadFileText(target).value_or(""), "new");
    EXPECT_FALSE(fs::exists(Temporary(target, gone)));
    EXPECT_TRUE(fs::exists(Temporary(target, ::getppid())));
    EXPECT_TRUE(fs::exists(folder.path() / "state.json.tmp-notapid"));
    EXPECT_FALSE(fs::exists(Temporary(target, ::getpid())));
}

TEST(WriteFileAtomically, ReplacesARegularFile) {
    TempFolder folder;
    const fs::path target = folder.path() / "state.json";
    std::ofstream(target) << "old";
    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(ReadFileText(target).value_or(""), "new");
    EXPECT_EQ(Entries(folder.path()), 1);
}

// `folderMode` is set on the folder before the save, and `reason` is the system's error text that
// the report must contain.
struct FailedSaveCase {
    const char* name;
    mode_t folderMode;
    std::function<bool()> limit;  // run in the child before it saves; false when it cannot
    const char* reason;
};

class FailedSave : public testing::TestWithParam<FailedSaveCase> {};

// The save fails with the path and the reason, the old file stays whole, nothing is left
// behind, and the process that saved goes on.
TEST_P(FailedSave, KeepsTheOldFileAndSaysWhy) {
    const FailedSaveCase& c = GetParam();
    TempFolder folder;
    const fs::path target = folder.path() / "state.json";
    // Written before the folder's mode changes, because a 0555 folder takes no new files.
    std::ofstream(target) << "old";
    ::chmod(folder.path().c_str(), c.folderMode);
    // The returned string comes back as outcome.reported. "saved" and "cannot set up the fault"
    // hold neither the path nor the reason, so both make the checks below fail and show up in
    // their output.
    const ChildOutcome outcome = RunInChild([&] {
        if (!c.limit()) return std::string("cannot set up the fault");
        std::string error;
        // 262,144 bytes; the DiskFullMidWrite case relies on this being more than
        // SmallFileSizeLimit allows.
        const bool saved = WriteFileAtomically(target, std::string(256 * 1024, 'n'), &error);
        return saved ? std::string("saved") : error;
    });
    ::chmod(folder.path().c_str(), 0755);
    // Passing the file size limit raises a signal that by default ends the process, so a normal
    // exit shows that the save dealt with it.
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    EXPECT_NE(outcome.reported.find(target.string()), std::string::npos) << outcome.reported;
    EXPECT_NE(outcome.reported.find(c.reason), std::string::npos) << outcome.reported;
    EXPECT_EQ(ReadFileText(target).value_or(""), "old");
    EXPECT_EQ(Entries(folder.path()), 1);
}

// A full disk fails the same write() as the file size limit, which needs no root.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailedSave,
    testing::Values(FailedSaveCase{"ReadOnlyFolder", 0555, DropRoot, "Permission denied"},
                    FailedSaveCase{"DiskFullMidWrite", 0755, SmallFileSizeLimit, "File too large"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
