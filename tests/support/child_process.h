#pragma once
// Runs a piece of a test in a forked child, for faults that must not touch the test process
// itself: a lowered limit, a dropped privilege, a signal that would end it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace engine::test {

struct ChildOutcome {
    bool exited = false;   // false when a signal ended it (or it could not be started)
    int signal = 0;        // the signal that did
    std::string reported;  // what the child's body returned
};

struct RunningChild {
    pid_t pid = -1;
    int output = -1;
};

/// Starts `body` in a child and returns at once, so several can run side by side.
inline RunningChild StartChild(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {};
    }
    if (pid == 0) {
        ::close(pipeEnds[0]);
        const std::string said = body();
        for (std::size_t done = 0; done < said.size();) {
            const ssize_t n = ::write(pipeEnds[1], said.data() + done, said.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);  // never back into the test runner
    }
    ::close(pipeEnds[1]);
    return {pid, pipeEnds[0]};
}

inline ChildOutcome WaitForChild(const RunningChild& child) {
    if (child.pid < 0) return {};
    ChildOutcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = ::read(child.output, buffer, sizeof buffer)) > 0;)
        outcome.reported.append(buffer, static_cast<std::size_t>(n));
    ::close(child.output);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    outcome.exited = WIFEXITED(status);
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

inline ChildOutcome RunInChild(const std::function<std::string()>& body) {
    return WaitForChild(StartChild(body));
}

/// Root writes into read-only folders too; a child drops to `nobody` first to meet one.
inline bool DropRoot() {
    if (::geteuid() != 0) return true;
    return ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

/// A file size limit of 64 KiB: a write past it fails as on a full disk, without root.
inline bool SmallFileSizeLimit() {
    const rlimit small{64 * 1024, 64 * 1024};
    return ::setrlimit(RLIMIT_FSIZE, &small) == 0;
}

}  // namespace engine::test
