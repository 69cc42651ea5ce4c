// A soak of the station against a print system that falls behind: 1 500 scans of two-copy goods-flow
// labels, as fast as the station goes, through the private CUPS's ZPL queue to its listening printer,
// with CUPS's limit of active jobs as it is. CUPS refuses labels once its queue is full ("Too many
// active jobs"); a refused label must leave its copy numbered but not counted, and scanning the label
// again once the queue has drained must finish it. A copy counts only once its label has reached the
// printer, so copies counted never exceed the labels the printer received. Reports labels out, copies
// counted, copies counted without a label, copies numbered but not counted, and resident memory, after
// the first pass and after the labels that met a refusal were scanned again.
// scripts/bench starts the services and sets ETIKETPOST_BENCH_SOCKET, ETIKETPOST_BENCH_DATABASE,
// CUPS_SERVER and ETIKETPOST_BENCH_PRINT_OUTPUT.
#include "BenchSupport.h"
#include "LabelQueueChoice.h"
#include "MainWindowBenchStation.h"
#include "StationFakes.h"
#include "data/BoundQuery.h"
#include "labels/print/SystemLabelPrintTarget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <set>

using namespace etiketpost;

namespace {

constexpr int labelCount = 1500;
const QString labelQueue = QStringLiteral("Zebra-ZT230");

const char* const orderDatabase[] = {
    "INSERT INTO kunder (kundenummer, bibnavn, labeltype) VALUES ('K1', 'Nordby Bibliotek', '1')",
    "INSERT INTO titler (faust, dk5, forfatter, titel1) VALUES ('20000001', '79.41', 'Bjørnsen, Åse', "
    "'Skyggernes hus')",
    "INSERT INTO biblioteksordre (ordrenr, kundenr) VALUES ('900000', 'K1')",
    "INSERT INTO biblioteksordrelinie (ordrenr, linie, titel, isbn, faust) "
    "SELECT '900000', seq, 'Skyggernes hus', '9788700000011', '20000001' FROM seq_1_to_1500",
    "INSERT INTO eksemplar (ordrenr, ordrelinie, faust) "
    "SELECT '900000', line.seq, '20000001' FROM seq_1_to_1500 line CROSS JOIN seq_1_to_2 copy",
    "INSERT INTO bibilinier (id, isbn, biblioteksordrenr, biblioteksordrelinie) "
    "SELECT seq, '9788700000011', 900000, seq FROM seq_1_to_1500",
    "INSERT INTO vareflow (barcode, bibilinieid, antal) SELECT CONCAT('I', LPAD(seq, 9, '0')), seq, 2 "
    "FROM seq_1_to_1500",
    "INSERT INTO sekvensnr (id, name, status, naeste, slut) VALUES (1, '', 'aktiv', 100000000, 199999999)",
};

QString code(int label) {
    return QStringLiteral("I%1").arg(label, 9, 10, QLatin1Char('0'));
}

// Lets the station hear how its jobs ended, as its window's event loop does between scans.
void letTheStationFollow(int milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
}

// Waits until the print system has no job left, so that every label it took has come out, and the
// station has heard so.
void waitForThePrintSystem() {
    for (;;) {
        const QString jobs = runProgram(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        if (jobs.isEmpty())
            break;
        letTheStationFollow(500);
        QThread::msleep(100);
    }
    for (int i = 0; i < 20; ++i) {
        letTheStationFollow(50);
        QThread::msleep(50);
    }
}

class Soak {
public:
    // Scans the label; true when the station met no error doing so.
    bool scan(int label) {
        const qsizetype before = station_.errors.size();
        station_.window->findChild<QLineEdit*>(QStringLiteral("eStregkode"))->setText(code(label));
        station_.window->findChild<QPushButton*>(QStringLiteral("bVMLabel"))->click();
        letTheStationFollow(0);
        return station_.errors.size() == before;
    }

    // The labels the queue's printer has received whole so far, of this run and earlier ones.
    static qsizetype labelsOut() {
        QFile received(
            QDir::cleanPath(benchSetting("ETIKETPOST_BENCH_PRINT_OUTPUT") + QStringLiteral("/../printers/")) +
            u'/' + labelQueue + QStringLiteral("/received"));
        return received.open(QIODevice::ReadOnly) ? received.readAll().count('\n') : 0;
    }

    void report(const char* when) {
        const qsizetype printed = labelsOut() - labelsBefore_;
        QSqlQuery counts =
            data::runBound(station_.dm->connection(),
                           QStringLiteral("SELECT SUM(klargjort IS NOT NULL), "
                                          "SUM(materialenr <> '' AND klargjort IS NULL), "
                                          "COUNT(DISTINCT NULLIF(materialenr, '')) FROM eksemplar"));
        counts.next();
        const int counted = counts.value(0).toInt();
        std::printf(
            "%s: labels out %lld, copies counted %d, copies counted without a label %lld, numbered but "
            "not counted %d, distinct numbers %d; labels refused %lld; resident memory %.1f MB\n",
            when, static_cast<long long>(printed), counted,
            std::max<long long>(0, counted - static_cast<long long>(printed)), counts.value(1).toInt(),
            counts.value(2).toInt(), static_cast<long long>(station_.errors.size()), residentMegabytes());
        std::fflush(stdout);
    }

    const QStringList& errors() const { return station_.errors; }

private:
    qsizetype labelsBefore_ = labelsOut();
    FakeOperator op_;
    labels::SystemLabelPrintTarget printSystem_;
    MainWindowBenchStation station_{orderDatabase, op_, printSystem_};
    const bool onLabelQueue_ = printLabelsOn(labelQueue);
};

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatformUnlessSet();
    QApplication app(argc, argv);
    Soak soak;
    std::set<int> refused;
    for (int label = 1; label <= labelCount; ++label)
        if (!soak.scan(label))
            refused.insert(label);
    std::printf("first pass: %zu of %d scans met a refusal, e.g. \"%s\"\n", refused.size(), labelCount,
                soak.errors().isEmpty() ? "" : qPrintable(soak.errors().first()));
    waitForThePrintSystem();
    soak.report("after the first pass");

    // The operator scans each label that met a refusal again, once the queue has drained.
    std::set<int> stillRefused;
    int scanned = 0;
    for (int label : refused) {
        if (!soak.scan(label))
            stillRefused.insert(label);
        if (++scanned % 200 == 0) // an operator's pace, not a burst that fills the queue again
            waitForThePrintSystem();
    }
    waitForThePrintSystem();
    soak.report("after scanning those labels again");
    std::printf("labels still refused on the second scan: %zu\n", stillRefused.size());
    return 0;
}
