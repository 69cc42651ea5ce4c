#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The simulated reader's state: the folder named by TVPLUGIN_SIM_DIR, read afresh for every call so
// that a test or a demo can change it while the station runs. A missing folder or file, or a file that
// does not hold what it should, gives the default: an empty field, status 0, no delay, nothing logged.
class SimFolder {
public:
    SimFolder();

    // The whole number held by the file (blanks around it allowed), or 0.
    std::int32_t integer(const char* fileName) const;

    // Calls onTag with each non-empty line of the field file, in order, while it returns true.
    void forEachTag(const std::function<bool(const std::string&)>& onTag) const;

    // The library number last set with "LBN"; it lives in the folder so that it outlasts the call.
    std::string libraryNumber() const;
    void setLibraryNumber(const std::string& value) const;

    // Appends one tab-separated line to the log.
    void appendLog(const std::vector<std::string>& fields) const;

private:
    std::filesystem::path file(const char* name) const { return folder_ / name; }

    std::filesystem::path folder_;
};
