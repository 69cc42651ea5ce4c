#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace etiketpost::board {

// A thread of its own that reads again and again, with a pause after each reading, until the loop is
// destroyed. A slow reading (a server that does not answer) holds up only its own loop, never the web
// server. The reading is made on the thread by `makeReading` and ends there, so that what it holds
// (a database connection) lives and dies on the one thread that uses it.
class ReadingLoop {
public:
    using Reading = std::function<void()>;
    ReadingLoop(int pauseSeconds, std::function<Reading()> makeReading);
    ~ReadingLoop(); // lets the reading under way finish, then stops
    ReadingLoop(const ReadingLoop&) = delete;
    ReadingLoop& operator=(const ReadingLoop&) = delete;

private:
    void run(const std::function<Reading()>& makeReading);

    const std::chrono::seconds pause_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace etiketpost::board
