#pragma once

#include "CapturingPrintTarget.h"
#include "TestOrderDatabase.h"
#include "data/Clock.h"
#include "data/TDM.h"
#include "labels/layout/LabelReports.h"
#include "spine/SpineJobTable.h"
#include "spine/SpinePrintPlot.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

// A clock that stands still, so that a plotter file's name is known beforehand.
class StandingClock : public etiketpost::data::Clock {
public:
    QDateTime now() const override { return at; }
    QDateTime at{QDate(2026, 12, 14), QTime(15, 7, 21)};
};

// "Print/Plot" on the test server's spine jobs: a plotter folder of its own named by the setting
// "PlotSavePath", a standing clock, and labels kept by a capturing print target.
class SpineOutputRig {
public:
    explicit SpineOutputRig(const QStringList& fixtures = {});

    etiketpost::spine::SpinePrintPlotResult run(const etiketpost::spine::SpinePrintPlotOptions& options);
    // The plotter folder, ending with a separator as the setting does.
    QString plotFolder() const;
    // Points the setting "PlotSavePath" somewhere else.
    void setPlotSavePath(const QString& folder);
    QStringList plotFolderFiles() const;
    // A column of the job with that id, as stored.
    QString stored(int id, const char* column) const;

    TestOrderDatabase db;
    etiketpost::data::TDM dm{db.settings()};
    QTemporaryDir folder;
    StandingClock clock;
    etiketpost::labels::LabelReports reports;
    CapturingPrintTarget printed;
    etiketpost::spine::SpineJobTable jobs{dm.connection()};
    etiketpost::spine::SpinePrintPlot printPlot{dm, reports, printed, clock};
};

// The jobs of plotter-jobs.sql with spine texts that a plotter record can hold, so that all of them go
// out; the file they give is plotterJobsFile().
QStringList plottableJobs();
QByteArray plotterJobsFile();

QByteArray fileBytes(const QString& path);
