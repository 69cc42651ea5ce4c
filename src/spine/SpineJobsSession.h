#pragma once

#include "erp/ErpConnection.h"
#include "erp/ErpQueries.h"
#include "spine/SpineColourTable.h"
#include "spine/SpineJobEnrichment.h"
#include "spine/SpineKeyFields.h"
#include "spine/SpinePrintPlot.h"

#include <QObject>
#include <QStringList>

namespace etiketpost::data {
class Clock;
class TDM;
} // namespace etiketpost::data
namespace etiketpost::labels {
class LabelPrintTarget;
class LabelReports;
} // namespace etiketpost::labels

namespace etiketpost::spine {

class SpineJobTable;

// The station's spine jobs for the whole run: the shared job table (plotryg), the series new jobs
// carry, the current colour and the boxes that steer how a job is filled, the ERP connection the
// filling reads (opened on its first query) and Print/Plot. The spine window shows and edits it; the
// main window's sales-order search adds to it. Every command throws on a database or print error.
class SpineJobsSession : public QObject {
    Q_OBJECT
public:
    SpineJobsSession(data::TDM& dm, const erp::ErpSettings& erp, labels::LabelReports& reports,
                     labels::LabelPrintTarget& printTarget, const data::Clock& clock,
                     QObject* parent = nullptr);
    ~SpineJobsSession() override;

    SpineJobTable& jobs() { return *jobs_; }
    const SpineJobTable& jobs() const { return *jobs_; }

    // The job table shares the main connection: one lost since the last command is opened again here.
    void reconnect();
    // Opens the job table, ordered by id. Start-up leaves it to the spine window's first showing, or to
    // the first job added, whichever comes first.
    void openJobTable();
    bool isJobTableOpen() const;
    // "Opdater": saves what is changed and reads every job again by id; opens the table the first time.
    void refresh();

    // The colours of plotfarver in display order.
    QList<OfferedColour> colours() const;
    // The colour of that name, read now, becomes the current colour; an unknown name gives the empty
    // colour.
    void chooseColour(const QString& name);
    // A colour read already becomes the current colour.
    void chooseColour(const SpineColour& colour) { choices_.currentColour = colour; }
    const SpineColour& currentColour() const { return choices_.currentColour; }
    // "Skip søgning i NAV", "Brug altid Danbib", "Ignorer farvevalg i NAV" for the jobs added from now on.
    void setFillChoices(bool skipErp, bool alwaysTitleTable, bool ignoreErpColour);

    // The series that jobs added with "Tilføj" carry.
    void setSeries(const QString& series);
    const QString& series() const { return series_; }

    // Adds a job of that series, filled as the choices say, and saves it.
    void addJob(const QString& series, const QString& key, int count);
    // "Tilføj" reads a work note in the key field as its item and count.
    SpineKeyFields resolveKey(const SpineKeyFields& typed);

    // "<- Brug farve": the current colour on that job.
    void colourJob(int row);
    // "<- Dan labeltekst": the job's label text made from its author and spine text.
    void makeLabelText(int row);
    // "Hent titel/forfatter igen".
    void refetchTitle(int row);
    // "Print/Plot" over every job.
    SpinePrintPlotResult printPlot(const SpinePrintPlotOptions& options);
    // "Slet alle": deletes the jobs the list shows, then reads the list again. Jobs that other stations
    // added since the list was read stay; returns how many jobs the list holds now.
    int deleteShownJobs();
    // "Slet efter print/plot": deletes the jobs with these ids, then as deleteShownJobs.
    int deleteJobs(const QList<int>& ids);
    // What the operator is told about the jobs a deletion kept.
    static QString keptJobsMessage(int kept);
    // The characters of the job's author and spine text, as the counter shows them.
    int characterCount(int row) const;

signals:
    void jobTableOpened();
    void jobsReadAgain();
    void seriesChanged(const QString& series);

private:
    void openWhenFirstUsed();

    data::TDM& dm_;
    erp::ErpConnection erp_;
    erp::ErpQueries erpQueries_;
    SpineJobTable* jobs_;
    SpineJobEnrichment enrichment_;
    SpinePrintPlot printPlot_;
    SpineJobChoices choices_;
    QString series_;
};

} // namespace etiketpost::spine
