/*
 * Drives a separate number-taking process and reads its progress back from the file its output
 * goes to. The order is construction, waitUntilReady, go, then finish for a normal end or
 * sendSignal and waitUntilGone for a killed one; numbers can be read once it has ended.
 */
#include "NumberTakingStation.h"

#include "data/MaterialNumber.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>

NumberTakingStation::NumberTakingStation(const etiketpost::data::OrderDatabaseSettings& settings, int count,
                                         const QString& outputFile)
    : outputFile_(outputFile) {
    process_.setStandardOutputFile(outputFile);
    const QStringList server = settings.socket.isEmpty() ? QStringList{"--hosts", settings.host}
                                                         : QStringList{"--socket", settings.socket};
    process_.start(QStringLiteral(ETIKETPOST_BIN_DIR "/take_numbers_station"),
                   server + QStringList{"--database", settings.database, "--count", QString::number(count),
                                        "--wait"});
}

NumberTakingStation::~NumberTakingStation() {
    // The kill also ends a process that a test has left stopped, so the wait does not hang on it.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

void NumberTakingStation::waitUntilReady() {
    // Polls for about 30 seconds at most. The newline is part of the match, so a half-written line
    // does not count.
    for (int i = 0; i < 3000 && !output().startsWith("ready\n"); ++i)
        QThread::msleep(10);
    ASSERT_TRUE(output().startsWith("ready\n")) << "station did not come up: " << failures().toStdString();
}

void NumberTakingStation::go() {
    process_.write("go\n");
    // No event loop runs here, so the write has to be pushed out explicitly.
    process_.waitForBytesWritten();
}

void NumberTakingStation::finish() {
    ASSERT_TRUE(process_.waitForFinished(300000));
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0);
}

void NumberTakingStation::sendSignal(int number) {
    ::kill(static_cast<pid_t>(process_.processId()), number);
}

void NumberTakingStation::waitUntilGone() {
    process_.waitForFinished(120000);
}

QStringList NumberTakingStation::numbers() const {
    QStringList lines = QString::fromLatin1(output()).split(u'\n', Qt::SkipEmptyParts);
    lines.removeAll(QStringLiteral("ready"));
    return lines;
}

QString NumberTakingStation::failures() {
    return QString::fromUtf8(process_.readAllStandardError());
}

QByteArray NumberTakingStation::output() const {
    QFile file(outputFile_);
    // A file that cannot be opened yet reads as empty, which keeps the polling going.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList consecutiveNumbers(qint64 first, qint64 count) {
    QStringList numbers;
    for (qint64 n = first; n < first + count; ++n)
        numbers << QString::number(n) + etiketpost::data::MaterialCheckDigit(QString::number(n));
    return numbers;
}

bool ascending(const QStringList& numbers) {
    // Equal neighbours fail, so duplicates are caught; lists of none or one pass. The comparison
    // is textual and matches numeric order only for numbers of equal length.
    for (qsizetype i = 1; i < numbers.size(); ++i)
        if (numbers[i - 1] >= numbers[i])
            return false;
    return true;
}
