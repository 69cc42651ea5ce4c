/*
 * Repeats a reading on its own thread until the destructor sets the stop flag, which both sides
 * touch only under the mutex.
 */
#include "board/ReadingLoop.h"

namespace etiketpost::board {

// thread_ is the last member, so the mutex, condition and flag exist before run starts.
ReadingLoop::ReadingLoop(int pauseSeconds, std::function<Reading()> makeReading)
    : pause_(pauseSeconds), thread_([this, make = std::move(makeReading)] { run(make); }) {}

ReadingLoop::~ReadingLoop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ReadingLoop::run(const std::function<Reading()>& makeReading) {
    const Reading reading = makeReading();
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Unlocked while reading, so the destructor can set the flag meanwhile; the wait's
        // predicate then ends the pause at once.
        lock.unlock();
        reading();
        lock.lock();
        wake_.wait_for(lock, pause_, [this] { return stopping_; });
    }
}

} // namespace etiketpost::board
