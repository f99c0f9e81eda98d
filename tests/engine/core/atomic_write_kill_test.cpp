// A save killed at any point leaves the old file or the new one, whole, never a torn or a
// missing one, and what the killed save left behind is cleared by the next.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <vector>

#include "engine/core/file_io.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kRounds = 1000;  // every fork and save is several times slower there
#else
constexpr int kRounds = 10000;
#endif
// Forking this test program costs about a millisecond, so the rounds run in lanes side by
// side, each on a file of its own with a seed of its own.
constexpr int kLanes = 4;

// One save of these takes about as long as the longest delay, so kills land all through it.
constexpr int kLongestDelayMicroseconds = 400;

std::string Contents(char fill, std::size_t size) {
    std::string text(size, fill);
    text.replace(0, 8, "version" + std::string(1, fill));
    return text;
}

// Saves `first`, then the other, and so on, so every save that gets through changes the file.
[[noreturn]] void SaveUntilKilled(const fs::path& file, const std::string& first,
                                  const std::string& second, int ready) {
    const char started = 1;
    (void)!::write(ready, &started, 1);
    for (bool again = false;; again = !again) WriteFileAtomically(file, again ? second : first);
}

// Not a sleep: the delay only moves where the kill lands, nothing waits on the saver.
void Spin(std::chrono::microseconds delay) {
    const auto until = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < until) {
    }
}

int Temporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(prefix)) ++count;
    return count;
}

struct Tally {
    int broken = 0;
    int firstBrokenRound = -1;
    int piledUp = 0;  // rounds after which more than the killed save's temporary was left
    int killedMidSave = 0;
    int changed = 0;  // rounds that end with the other file than they began with
};

Tally KillSaves(const fs::path& file, unsigned seed, int rounds) {
    const std::string oldText = Contents('o', 300 * 1024);
    const std::string newText = Contents('n', 200 * 1024);
    if (!WriteFileAtomically(file, oldText)) return {.broken = 1};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, kLongestDelayMicroseconds);
    Tally tally;
    bool isNew = false;
    for (int round = 0; round < rounds; ++round) {
        int ready[2];
        if (::pipe(ready) != 0) return {.broken = 1, .firstBrokenRound = round};
        const pid_t saver = ::fork();
        if (saver == 0)
            SaveUntilKilled(file, isNew ? oldText : newText, isNew ? newText : oldText, ready[1]);
        ::close(ready[1]);
        char started = 0;
        const bool running = saver > 0 && ::read(ready[0], &started, 1) == 1;
        ::close(ready[0]);
        if (running) Spin(std::chrono::microseconds(delay(random)));
        if (saver > 0) {
            ::kill(saver, SIGKILL);
            ::waitpid(saver, nullptr, 0);
        }
        const std::optional<std::string> text = ReadFileText(file);
        if (!running || !text || (*text != oldText && *text != newText)) {
            ++tally.broken;
            if (tally.firstBrokenRound < 0) tally.firstBrokenRound = round;
        } else if ((*text == newText) != isNew) {
            isNew = !isNew;
            ++tally.changed;
        }
        // The killed save's own temporary may stay; one from before it never does.
        const int left = Temporaries(file);
        if (left > 1) ++tally.piledUp;
        if (left == 1) ++tally.killedMidSave;
    }
    // The next save clears what the last killed one left.
    if (!WriteFileAtomically(file, newText) || Temporaries(file) != 0) ++tally.piledUp;
    return tally;
}

// A kill that lands in fsync() waits for the disk, milliseconds a round on a busy one, so the
// rounds run in memory where the machine has it; what a kill leaves is the same.
fs::path InMemoryWhereThereIs() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        return fs::path("/dev/shm") / ("strand-" + std::to_string(::getpid()) + "-kill");
    return UniqueTestPath();
}

TEST(AtomicWriteKill, EveryKillLeavesTheWholeOldOrNewFile) {
    const fs::path folder = InMemoryWhereThereIs();
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::vector<RunningChild> lanes;
    for (int lane = 0; lane < kLanes; ++lane)
        lanes.push_back(StartChild([&, lane] {
            const fs::path file = folder / ("haircut-" + std::to_string(lane) + ".bin");
            const Tally t =
                KillSaves(file, 20261225u + static_cast<unsigned>(lane), kRounds / kLanes);
            std::ostringstream said;
            said << t.broken << ' ' << t.firstBrokenRound << ' ' << t.piledUp << ' '
                 << t.killedMidSave << ' ' << t.changed;
            return said.str();
        }));
    int killedMidSave = 0, changed = 0;
    for (int lane = 0; lane < kLanes; ++lane) {
        const ChildOutcome outcome = WaitForChild(lanes[static_cast<std::size_t>(lane)]);
        ASSERT_TRUE(outcome.exited) << "lane " << lane << " ended by signal " << outcome.signal;
        Tally t{.broken = -1};
        std::istringstream(outcome.reported) >> t.broken >> t.firstBrokenRound >> t.piledUp >>
            t.killedMidSave >> t.changed;
        EXPECT_EQ(t.broken, 0) << "lane " << lane << ", first in round " << t.firstBrokenRound;
        EXPECT_EQ(t.piledUp, 0) << "lane " << lane;
        killedMidSave += t.killedMidSave;
        changed += t.changed;
    }
    fs::remove_all(folder);
    std::printf("%d rounds: %d killed in the middle of a save, %d changed the file\n", kRounds,
                killedMidSave, changed);
}

}  // namespace
}  // namespace engine::test
