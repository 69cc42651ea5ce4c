#pragma once

#include <QString>
#include <functional>

namespace etiketpost::station {

// Where the mail-file splitter reads the collected mail and writes the single messages.
struct MailFileSettings {
    QString inputFile = QStringLiteral("l:\\mail.ind");
    QString outputFolder = QStringLiteral("l:\\mail\\");
};

// What the window follows of a split.
struct MailFileSplitProgress {
    // Both the input file and the first message file are open: the split has begun.
    std::function<void()> filesOpened;
    // Runs before each line, so that the window keeps painting.
    std::function<void()> line;
    // The number of each message file after the first.
    std::function<void(int fileNumber)> newFile;
};

// Splits the collected mail file into numbered message files 0.eml, 1.eml, ... in the output folder:
// every line "RCPT: ind" starts a new file, which begins with the line before it (that line also stays
// at the end of the file before). Lines are copied as bytes and written with CR LF. A file that cannot
// be read or written stops the split with a StationError naming it; the files already written stay.
void splitMailFile(const MailFileSettings& files, const MailFileSplitProgress& progress);

} // namespace etiketpost::station
