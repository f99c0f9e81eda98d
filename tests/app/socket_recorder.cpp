// Preloaded into the program by the no-network test (LD_PRELOAD): writes "loaded" when it
// comes in, then the address family of every socket the program asks for, one line each, to
// the file named by STRAND_SOCKET_LOG. It changes nothing: every call goes on to the real one.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Record(const char* line) {
    const char* log = std::getenv("STRAND_SOCKET_LOG");
    if (!log) return;
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(fd, line, std::strlen(line));
    ::close(fd);
}

[[gnu::constructor]] void Loaded() {
    Record("loaded\n");
}

using SocketCall = int (*)(int, int, int);

}  // namespace

extern "C" int socket(int domain, int type, int protocol) {
    char line[48];
    std::snprintf(line, sizeof line, "socket %d\n", domain);
    Record(line);
    static const auto real = reinterpret_cast<SocketCall>(::dlsym(RTLD_NEXT, "socket"));
    return real ? real(domain, type, protocol) : -1;
}
