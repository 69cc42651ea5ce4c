#include "station/MailFileSplitter.h"

#include "data/StationError.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>

namespace etiketpost::station {

namespace {

const QByteArray recipientLine = QByteArrayLiteral("RCPT: ind");

[[noreturn]] void fail(const QFile& file) {
    throw data::StationError(
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
}

// The lines of the file as text-file reading gives them: CR LF, LF or CR ends a line, and a last line
// without an ending still counts.
QByteArrayList readLines(QFile& input) {
    const QByteArray bytes = input.readAll();
    if (input.error() != QFileDevice::NoError)
        fail(input);
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines << bytes.mid(start, i - start);
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

class MessageFile {
public:
    explicit MessageFile(const QString& folder) : folder_(folder) {}

    void open(int number) {
        file_.setFileName(QDir(folder_).filePath(QString::number(number) + QStringLiteral(".eml")));
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail(file_);
    }
    void writeLine(const QByteArray& line) {
        if (file_.write(line + "\r\n") != line.size() + 2)
            fail(file_);
    }
    void close() {
        if (!file_.flush())
            fail(file_);
        file_.close();
    }

private:
    QString folder_;
    QFile file_;
};

} // namespace

void splitMailFile(const MailFileSettings& files, const MailFileSplitProgress& progress) {
    QFile input(files.inputFile);
    if (!input.open(QIODevice::ReadOnly))
        fail(input);
    MessageFile output(files.outputFolder);
    int number = 0;
    output.open(number);
    progress.filesOpened();
    QByteArray previous;
    for (const QByteArray& line : readLines(input)) {
        progress.line();
        if (line == recipientLine) {
            output.close();
            output.open(++number);
            progress.newFile(number);
            output.writeLine(previous);
        }
        output.writeLine(line);
        previous = line;
    }
    output.close();
}

} // namespace etiketpost::station
