#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace etiketpost::board {

constexpr int hoursPerDay = 24;

// Prepared copies (klargjort) today and on the same weekday a week ago, per hour, with the totals of
// today, this week and last week.
struct ProductionView {
    QDate today;
    std::array<qint64, hoursPerDay> todayPerHour{};
    std::array<qint64, hoursPerDay> weekAgoPerHour{};
    qint64 todayTotal = 0;
    qint64 thisWeek = 0;
    qint64 lastWeek = 0;
};

// A copy of a library order that carries a material number but is not counted as prepared.
struct WaitingCopy {
    QString materialNumber;
    QString goodsFlowCode;
    QString orderNumber;
    QString title;
    // When a copy of the same goods-flow label was last counted; unset when none was.
    QDateTime goodsFlowLastCounted;
};

struct WaitingView {
    qint64 count = 0;
    QList<WaitingCopy> copies; // the first ones by material number
};

// An active number series and how long it lasts at the last seven days' rate.
struct SeriesView {
    int id = 0;
    QString name; // the customer number, empty for the shared series
    qint64 next = 0;
    qint64 end = 0;
    qint64 left = 0;
    // Working days left for the series' name (all its active series together); unset while nothing
    // was taken from it in the last seven days.
    std::optional<double> workingDaysLeft;
    bool low = false;
};

struct SpineView {
    qint64 waiting = 0;
    QDateTime oldest;       // creation of the oldest waiting job, unset without jobs
    QString plotFolder;     // the setting PlotSavePath
    QString plotFolderNote; // why no file is shown, in the board's words; empty when one is
    QString newestPlotFile;
    QDateTime newestPlotFileTime;
};

// What the order database said at one reading.
struct DatabaseView {
    QDateTime readAt; // the server's own time
    double answerSeconds = 0;
    ProductionView production;
    WaitingView waiting;
    QList<SeriesView> series;
    SpineView spine;
};

struct PrintQueueView {
    QString name;
    QString state;     // "Klar", "Udskriver", "Stoppet"
    int stateCode = 3; // IPP's printer-state: 3 idle, 4 processing, 5 stopped
    QStringList reasons;
    QString message;
    int jobsWaiting = 0;
    bool acceptingJobs = true;
    // What is wrong, in the board's words; empty when nothing is.
    QStringList alerts;
};

struct PrintServerView {
    QString server;
    bool reachable = false;
    QString error;
    QList<PrintQueueView> queues;
};

} // namespace etiketpost::board
