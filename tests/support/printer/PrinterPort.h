#pragma once

// What the stand-in printers share: their local port and the files they leave for the tests.

#include <cstddef>
#include <string>

namespace printerport {

// Listens on 127.0.0.1 on the given port, or with port 0 on one the system chooses (so that two
// print systems never collide); port is set to the one it got. -1 when it cannot.
int listenOnLocalPort(int& port);
bool writeAll(int fd, const char* data, size_t size);
// Writes text to a new file that appears under its name only once complete.
bool publish(const std::string& path, const std::string& text);
long long wallClockNs();
// The lines of a file; 0 when it does not exist.
int linesOf(const std::string& path);

} // namespace printerport
