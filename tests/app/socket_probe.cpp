// Makes one network socket and one local one, so that the no-network test can show that its
// recorder sees them: a recorder that saw nothing would pass any program.
#include <sys/socket.h>
#include <unistd.h>

int main() {
    const int network = ::socket(AF_INET, SOCK_DGRAM, 0);
    const int local = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (network >= 0) ::close(network);
    if (local >= 0) ::close(local);
    return network >= 0 && local >= 0 ? 0 : 1;
}
