/*
 * Answers the plug-in's questions from small files in one folder: whole numbers, a list of tags,
 * one kept text and a log that only grows. The constructor settles the path once, and each method
 * that touches a file first gives its default when that path is empty, so an unset variable never
 * leads to files in the working directory. Streams open in binary mode, which keeps bytes and line
 * ends as they are. One that cannot be opened reads as empty or drops the write without an
 * exception.
 */
#include "rfid/sim/SimFolder.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

namespace {

// No status or delay needs more; a longer file is not a number.
constexpr std::streamsize LongestInteger = 64;

std::string trimmed(const std::string& text) {
    // Taking unsigned char matters: std::isspace is undefined for the negative values that bytes
    // above 127 have where char is signed.
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = text.begin();
    auto end = text.end();
    while (begin != end && isBlank(*begin))
        ++begin;
    while (end != begin && isBlank(*(end - 1)))
        --end;
    return {begin, end};
}

// Tabs and line breaks inside a value would break the log's lines and columns.
std::string escapedForLog(const std::string& value) {
    std::string escaped;
    for (const char c : value) {
        switch (c) {
        // Doubling the backslash keeps a real tab, logged as \t, apart from a value that holds a
        // backslash and a "t", logged as \\t.
        case '\\':
            escaped += "\\\\";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

SimFolder::SimFolder() {
    const char* folder = std::getenv("TVPLUGIN_SIM_DIR");
    if (folder && *folder)
        folder_ = folder;
}

std::int32_t SimFolder::integer(const char* fileName) const {
    if (folder_.empty())
        return 0;
    std::ifstream in(file(fileName), std::ios::binary);
    // The one extra byte tells a file of exactly 64 bytes from a longer one, without reading the
    // rest.
    std::string text(LongestInteger + 1, '\0');
    in.read(text.data(), LongestInteger + 1);
    if (in.gcount() > LongestInteger)
        return 0;
    text = trimmed(text.substr(0, static_cast<std::size_t>(in.gcount())));
    long long value = 0;
    // The whole text must be a number: "-3" plus a line break gives -3, "12 ms" gives 0. Parsing
    // into long long lets 3000000000 be read and then refused by the range check instead of
    // wrapping.
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || rest != text.data() + text.size() ||
        value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

void SimFolder::forEachTag(const std::function<bool(const std::string&)>& onTag) const {
    if (folder_.empty())
        return;
    std::ifstream in(file("field"), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && !onTag(line))
            return;
    }
}

std::string SimFolder::libraryNumber() const {
    if (folder_.empty())
        return {};
    std::ifstream in(file("lbn"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void SimFolder::setLibraryNumber(const std::string& value) const {
    if (folder_.empty())
        return;
    std::ofstream(file("lbn"), std::ios::binary | std::ios::trunc) << value;
}

void SimFolder::appendLog(const std::vector<std::string>& fields) const {
    if (folder_.empty())
        return;
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i == 0 ? "" : "\t") + escapedForLog(fields[i]);
    std::ofstream(file("log"), std::ios::binary | std::ios::app) << line << '\n';
}
