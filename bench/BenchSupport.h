#pragma once

#include "data/BoundQuery.h"
#include "data/OrderDatabaseConnection.h"
#include "data/OrderDatabaseSettings.h"
#include "data/StationError.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

// What the benchmark programs share. scripts/bench starts the services and sets the variables they
// read: ETIKETPOST_BENCH_SOCKET, ETIKETPOST_BENCH_DATABASE and CUPS_SERVER; over the bench network
// also ETIKETPOST_BENCH_PORT (the order database's port on 127.0.0.1, behind the latency proxy) and
// ETIKETPOST_BENCH_REPETITIONS (fewer single runs where each waits many round trips). With
// ETIKETPOST_BENCH_HOSTS (the host list of a cluster's nodes) the station goes to the cluster instead.

// A variable scripts/bench sets; a StationError that says so when it is missing.
inline QString benchSetting(const char* name) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        throw etiketpost::data::StationError(
            QStringLiteral("%1 is not set: run the benchmarks through scripts/bench")
                .arg(QString::fromLatin1(name)));
    return value;
}

// The bench database on the private server, logged in to as the station logs in: on its local socket,
// or over TCP when scripts/bench puts the bench network in between.
inline etiketpost::data::OrderDatabaseSettings benchOrderDatabase(const QString& database) {
    etiketpost::data::OrderDatabaseSettings settings;
    settings.database = database;
    if (const QString hosts = qEnvironmentVariable("ETIKETPOST_BENCH_HOSTS"); !hosts.isEmpty()) {
        settings.host = hosts;
    } else if (const int port = qEnvironmentVariableIntValue("ETIKETPOST_BENCH_PORT"); port > 0) {
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = port;
    } else {
        settings.socket = benchSetting("ETIKETPOST_BENCH_SOCKET");
        settings.host = QStringLiteral("localhost");
    }
    return settings;
}

inline etiketpost::data::OrderDatabaseSettings benchOrderDatabase() {
    return benchOrderDatabase(benchSetting("ETIKETPOST_BENCH_DATABASE"));
}

// The host list with its entries turned round `by` places: stations that list the nodes each from a
// different first one spread over them.
inline QString rotatedHosts(const QString& hosts, int by) {
    QStringList list = hosts.split(u',');
    std::rotate(list.begin(), list.begin() + by % list.size(), list.end());
    return list.join(u',');
}

// How many single runs a benchmark of single runs makes: its usual count, or fewer where scripts/bench
// asks for it (a round trip of 10 ms makes each run long).
inline int benchRepetitions(int usual) {
    const int asked = qEnvironmentVariableIntValue("ETIKETPOST_BENCH_REPETITIONS");
    return asked > 0 ? std::min(asked, usual) : usual;
}

// Counts the statements that clients send to the bench's order-database server between resume() and
// pause(), from the server's own tally (Questions: each statement run, not the preparing and closing
// around it), and the round trips they cost: each statement run, prepare and reset waits for the
// server's answer (closing a statement does not), except that the station sends the number series' lock,
// its update, the reads of the first number and of the numbers left, and its unlocking as one text,
// answered together: four of those five cost no round trip of their own (every LOCK TABLES the bench
// counts is such a text). The tally is read on a connection of its own, and each
// read counts itself: those reads are taken off, so the figures are exact while only the benchmark talks
// to the server. It checks that once: three statements of another connection must count three.
class StatementCount {
public:
    StatementCount() {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
        etiketpost::data::openOrderDatabase(db, benchOrderDatabase());
        checkExact();
    }
    ~StatementCount() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    StatementCount(const StatementCount&) = delete;
    StatementCount& operator=(const StatementCount&) = delete;

    void resume() { since_ = tally(); }
    void pause() {
        const Tally now = tally();
        counted_ += now.statements - since_.statements - 1;
        roundTrips_ += now.roundTrips() - since_.roundTrips() - 1;
    }
    void reset() { counted_ = roundTrips_ = 0; }

    // The statements counted, per iteration of the benchmark.
    benchmark::Counter perIteration() const {
        return benchmark::Counter(static_cast<double>(counted_), benchmark::Counter::kAvgIterations);
    }
    // The round trips they cost, per iteration.
    benchmark::Counter roundTripsPerIteration() const {
        return benchmark::Counter(static_cast<double>(roundTrips_), benchmark::Counter::kAvgIterations);
    }

private:
    struct Tally {
        qint64 statements = 0;
        qint64 prepares = 0;
        qint64 resets = 0;
        qint64 seriesLocks = 0;
        qint64 roundTrips() const { return statements + prepares + resets - 4 * seriesLocks; }
    };

    Tally tally() const {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(
                QStringLiteral("SHOW GLOBAL STATUS WHERE Variable_name IN "
                               "('Questions', 'Com_stmt_prepare', 'Com_stmt_reset', 'Com_lock_tables')")))
            throw etiketpost::data::DatabaseError(query.lastError().text());
        Tally tally;
        while (query.next()) {
            const QString name = query.value(0).toString();
            const qint64 value = query.value(1).toLongLong();
            if (name == QLatin1String("Questions"))
                tally.statements = value;
            else if (name == QLatin1String("Com_stmt_prepare"))
                tally.prepares = value;
            else if (name == QLatin1String("Com_stmt_reset"))
                tally.resets = value;
            else
                tally.seriesLocks = value;
        }
        return tally;
    }

    void checkExact() {
        const QString otherName = etiketpost::data::uniqueConnectionName(QStringLiteral("statement-check"));
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), otherName);
            etiketpost::data::openOrderDatabase(other, benchOrderDatabase());
            resume();
            for (int i = 0; i < 3; ++i)
                etiketpost::data::runBound(other, QStringLiteral("DO 1"));
            pause();
            other.close();
        }
        QSqlDatabase::removeDatabase(otherName);
        if (counted_ != 3)
            throw etiketpost::data::StationError(
                QStringLiteral("The server counted %1 statements for 3: the statement count would be wrong")
                    .arg(counted_));
        reset();
    }

    const QString name_ = etiketpost::data::uniqueConnectionName(QStringLiteral("statement-count"));
    Tally since_;
    qint64 counted_ = 0;
    qint64 roundTrips_ = 0;
};

// Runs a program to its end with the input on its standard input; its trimmed standard output. A
// program that fails raises a StationError with its error output.
inline QString runProgram(const QString& program, const QStringList& arguments,
                          const QByteArray& input = {}) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        throw etiketpost::data::StationError(program + QStringLiteral(" failed: ") +
                                             QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The 99th percentile by nearest rank: the sample that 99 % of the samples do not exceed.
inline double percentile99(const std::vector<double>& measured) {
    std::vector<double> samples = measured;
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(0.99 * static_cast<double>(samples.size()))) - 1;
    const auto at = samples.begin() + std::max<std::ptrdiff_t>(rank, 0);
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

// Empties the tables a goods-flow scan reads, in the order they are filled again.
inline void emptyGoodsFlowTables(const QSqlDatabase& db) {
    for (const char* table : {"kunder", "titler", "biblioteksordre", "biblioteksordrelinie", "eksemplar",
                              "bibilinier", "vareflow", "sekvensnr"})
        etiketpost::data::runBound(db, QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
}

// The resident set of this process, in megabytes, from the kernel's own account.
inline double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Windows and labels draw without a display unless the caller chose a platform.
inline void useOffscreenPlatformUnlessSet() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A benchmark that cannot go on (its server does not answer, a statement fails) says why and ends
// with 1, so that scripts/bench names it and goes on with the next.
inline int benchmarkStopped(const char* program, const std::exception& e) {
    std::fprintf(stderr, "%s: stopped: %s\n", program, e.what());
    return 1;
}

// Runs the registered benchmarks with the command line's options.
inline int runBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        return benchmarkStopped(argv[0], e);
    }
    benchmark::Shutdown();
    return 0;
}
