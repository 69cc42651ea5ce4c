// A soak of the station against a print system that falls behind: 1 500 scans of two-copy goods-flow
// labels, as fast as the station goes, through the private CUPS with its limit of active jobs as it
// is. CUPS refuses labels once its queue is full ("Too many active jobs"); a refused label must leave
// its copy numbered but not counted, and scanning the label again once the queue has drained must
// finish it. Reports labels printed, copies counted, copies numbered but not counted, and resident
// memory, after the first pass and after the labels that met a refusal were scanned again.
// scripts/bench starts the services and sets ETIKETPOST_BENCH_SOCKET, ETIKETPOST_BENCH_DATABASE,
// CUPS_SERVER and ETIKETPOST_BENCH_PRINT_OUTPUT.
#include "BenchSupport.h"
#include "MainWindowBenchStation.h"
#include "StationFakes.h"
#include "data/BoundQuery.h"
#include "labels/SystemLabelPrintTarget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <cstdio>
#include <set>

using namespace etiketpost;

namespace {

constexpr int labelCount = 1500;
const QString defaultQueue = QStringLiteral("Godex-G500");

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

// Waits until the print system has no job left, so that every label it took has come out.
void waitForThePrintSystem() {
    for (;;) {
        const QString jobs = runProgram(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        if (jobs.isEmpty())
            return;
        QThread::msleep(500);
    }
}

class Soak {
public:
    // Scans the label; true when the station met no error doing so.
    bool scan(int label) {
        const qsizetype before = station_.errors.size();
        station_.window->findChild<QLineEdit*>(QStringLiteral("eStregkode"))->setText(code(label));
        station_.window->findChild<QPushButton*>(QStringLiteral("bVMLabel"))->click();
        return station_.errors.size() == before;
    }

    // The labels the default queue has put out so far, of this run and earlier ones.
    static qsizetype labelsOut() {
        const QDir output(benchSetting("ETIKETPOST_BENCH_PRINT_OUTPUT") + u'/' + defaultQueue);
        return output.entryList({QStringLiteral("*.pdf")}, QDir::Files).size();
    }

    void report(const char* when) {
        const qsizetype printed = labelsOut() - labelsBefore_;
        QSqlQuery counts =
            data::runBound(station_.dm->connection(),
                           QStringLiteral("SELECT SUM(klargjort IS NOT NULL), "
                                          "SUM(materialenr <> '' AND klargjort IS NULL), "
                                          "COUNT(DISTINCT NULLIF(materialenr, '')) FROM eksemplar"));
        counts.next();
        std::printf("%s: labels printed %lld, copies counted %d, numbered but not counted %d, distinct "
                    "numbers %d; labels refused %lld; resident memory %.1f MB\n",
                    when, static_cast<long long>(printed), counts.value(0).toInt(), counts.value(1).toInt(),
                    counts.value(2).toInt(), static_cast<long long>(station_.errors.size()),
                    residentMegabytes());
        std::fflush(stdout);
    }

    const QStringList& errors() const { return station_.errors; }

private:
    qsizetype labelsBefore_ = labelsOut();
    FakeOperator op_;
    labels::SystemLabelPrintTarget printSystem_;
    MainWindowBenchStation station_{orderDatabase, op_, printSystem_};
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
