// A network label printer as the print system's socket backend reaches it: listens on a free local
// port, takes one connection at a time and keeps the bytes of each in a file of its own, as the
// printer would receive the job.
//   listening-printer DIR [PORT]   writes DIR/port once it listens (on PORT when given, as a printer
//                           switched on again); job N goes to DIR/N.prn (DIR/N.part while it comes
//                           in); DIR/received gets one line per job: the file's name, the wall-clock
//                           times of its first and last byte in nanoseconds, and its size. Started
//                           again on the same folder, it numbers on from the jobs received before.
//                           Runs until SIGTERM.

#include "PrinterPort.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace printerport;

volatile sig_atomic_t stopping = 0;

void stop(int) {
    stopping = 1;
}

// One job: every byte until the sender closes its side.
bool receiveJob(int connection, const std::string& dir, int number, FILE* received) {
    const std::string name = std::to_string(number) + ".prn";
    const std::string part = dir + "/" + std::to_string(number) + ".part";
    const int file = open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        return false;
    char buffer[65536];
    long long first = 0;
    long long last = 0;
    long long size = 0;
    for (;;) {
        const ssize_t got = read(connection, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR && !stopping)
            continue;
        if (got <= 0)
            break;
        last = wallClockNs();
        if (first == 0)
            first = last;
        size += got;
        if (!writeAll(file, buffer, static_cast<size_t>(got)))
            break;
    }
    close(file);
    if (rename(part.c_str(), (dir + "/" + name).c_str()) != 0)
        return false;
    std::fprintf(received, "%s %lld %lld %lld\n", name.c_str(), first, last, size);
    std::fflush(received);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: listening-printer DIR [PORT]\n");
        return 2;
    }
    const std::string dir = argv[1];
    struct sigaction action {};
    action.sa_handler = stop;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);

    int port = argc == 3 ? std::atoi(argv[2]) : 0;
    const int server = listenOnLocalPort(port);
    FILE* received = std::fopen((dir + "/received").c_str(), "a");
    if (server < 0 || !received || !publish(dir + "/port", std::to_string(port) + "\n")) {
        std::fprintf(stderr, "listening-printer: cannot listen or write in %s: %s\n", dir.c_str(),
                     std::strerror(errno));
        return 1;
    }
    int number = linesOf(dir + "/received");
    while (!stopping) {
        const int connection = accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue; // interrupted by the signal that stops it, or a connection given up
        receiveJob(connection, dir, ++number, received);
        close(connection);
    }
    close(server);
    std::fclose(received);
    return 0;
}
