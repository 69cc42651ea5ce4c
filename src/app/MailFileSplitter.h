#pragma once

#include <QString>
#include <functional>

// Where the mail-file splitter reads the collected mail and writes the single messages.
struct MailFileSettings {
    QString inputFile = QStringLiteral("l:\\mail.ind");
    QString outputFolder = QStringLiteral("l:\\mail\\");
};

// Splits the collected mail file into numbered message files 0.eml, 1.eml, ... in the output folder:
// every line "RCPT: ind" starts a new file, which begins with the line before it (that line also stays
// at the end of the file before). Lines are copied as bytes and written with CR LF. onLine runs before
// each line, so that the window keeps painting; onNewFile runs with the number of each file after the
// first. A file that cannot be read or written stops the split with a StationError naming it; the files
// already written stay.
void splitMailFile(const MailFileSettings& files, const std::function<void()>& onLine,
                   const std::function<void(int fileNumber)>& onNewFile);
