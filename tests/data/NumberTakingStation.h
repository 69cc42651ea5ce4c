#pragma once

#include "data/OrderDatabaseSettings.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// One station process taking numbers (take_numbers_station) on the socket or the servers the settings
// name; what it prints goes to a file, so that a station stopped or killed in the middle of its work keeps
// every line it wrote.
class NumberTakingStation {
public:
    NumberTakingStation(const etiketpost::data::OrderDatabaseSettings& settings, int count,
                        const QString& outputFile);
    ~NumberTakingStation();

    void waitUntilReady();
    void go();
    void finish();
    void sendSignal(int number);
    void waitUntilGone();
    QStringList numbers() const;
    // What it reported on standard error: the numbers it could not take.
    QString failures();

private:
    QByteArray output() const;

    QProcess process_;
    QString outputFile_;
};

// The material numbers first, first + 1, ..., first + count - 1.
QStringList consecutiveNumbers(qint64 first, qint64 count);
bool ascending(const QStringList& numbers);
