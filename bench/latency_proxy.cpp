// The bench network: a TCP proxy on loopback that holds every byte for half a round trip in each
// direction, as a LAN or a VPN between the station and its servers would.
//   latency-proxy LISTEN_PORT TARGET_PORT RTT_MS   listens on 127.0.0.1:LISTEN_PORT (0: a port the
//                           kernel chooses), prints the port it listens on as a line of its own once
//                           it listens, forwards each connection to 127.0.0.1:TARGET_PORT; RTT_MS may
//                           have decimals (0.5). Runs until SIGTERM. A port it cannot listen on ends
//                           it with 1 and the reason.
// Each direction of a connection has a reader, which stamps each chunk with the time it may leave, and
// a writer, which sends it then; so a stream keeps flowing at full speed, only later, as on a real line.
// Loopback only: the proxy never reaches another address.

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Chunk {
    Clock::time_point due;
    std::string bytes; // empty: the sender closed its side
};

// One direction of one connection.
class DelayedLine {
public:
    DelayedLine(int from, int to, Clock::duration delay) : from_(from), to_(to), delay_(delay) {}

    void run() {
        std::thread writer([this] { write(); });
        read();
        writer.join();
    }

private:
    void read() {
        std::vector<char> buffer(65536);
        for (;;) {
            const ssize_t got = recv(from_, buffer.data(), buffer.size(), 0);
            if (got < 0 && errno == EINTR)
                continue;
            const std::lock_guard lock(mutex_);
            chunks_.push_back(
                {Clock::now() + delay_, got > 0 ? std::string(buffer.data(), got) : std::string()});
            ready_.notify_one();
            if (got <= 0)
                return;
        }
    }

    void write() {
        for (;;) {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return !chunks_.empty(); });
            Chunk chunk = std::move(chunks_.front());
            chunks_.pop_front();
            lock.unlock();
            std::this_thread::sleep_until(chunk.due);
            if (chunk.bytes.empty()) {
                shutdown(to_, SHUT_WR);
                return;
            }
            if (!sendAll(chunk.bytes)) {
                // The other end is gone: stop this direction's reader too.
                shutdown(from_, SHUT_RD);
                return;
            }
        }
    }

    bool sendAll(const std::string& bytes) const {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = send(to_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    const int from_;
    const int to_;
    const Clock::duration delay_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Chunk> chunks_;
};

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

// Small requests go at once, as the clients themselves ask of their own sockets.
void sendAtOnce(int fd) {
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void relay(int client, int targetPort, Clock::duration oneWay) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in target = loopback(targetPort);
    if (server < 0 || connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        std::perror("latency-proxy: connect");
        close(client);
        if (server >= 0)
            close(server);
        return;
    }
    sendAtOnce(client);
    sendAtOnce(server);
    DelayedLine up(client, server, oneWay);
    DelayedLine down(server, client, oneWay);
    std::thread upstream([&up] { up.run(); });
    down.run();
    upstream.join();
    close(client);
    close(server);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: latency-proxy LISTEN_PORT TARGET_PORT RTT_MS\n");
        return 2;
    }
    const int listenPort = std::atoi(argv[1]);
    const int targetPort = std::atoi(argv[2]);
    const double rttMs = std::strtod(argv[3], nullptr);
    const auto oneWay =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(rttMs / 2));
    std::signal(SIGPIPE, SIG_IGN);

    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address = loopback(listenPort);
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 64) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::fprintf(stderr, "latency-proxy: cannot listen on 127.0.0.1:%d: %s\n", listenPort,
                     std::strerror(errno));
        return 1;
    }
    std::printf("%d\n", ntohs(address.sin_port));
    std::fflush(stdout);
    for (;;) {
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR)
                continue;
            std::perror("latency-proxy: accept");
            return 1;
        }
        std::thread(relay, client, targetPort, oneWay).detach();
    }
}
