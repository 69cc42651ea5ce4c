/*
 * Ties the job table, the ERP filling and Print/Plot together behind the commands of the windows.
 * Commands on a row go to the shared SpineJobTable, which saves them at once, while new jobs pass
 * through the enrichment with the choices held here. The table is opened late: addJob() and
 * refresh() open it when needed, whereas the commands that take a row expect it to be open
 * already. Signals tell the windows when the list was opened or read again.
 */
#include "spine/SpineJobsSession.h"

#include "data/SpineJobColumns.h"
#include "data/TDM.h"
#include "spine/OperatorTexts.h"
#include "spine/SpineColourTable.h"
#include "spine/SpineJobTable.h"
#include "spine/SpineJobTexts.h"

namespace etiketpost::spine {

namespace column = data::spineJobColumn;

// Members are built in the order they are declared, and the enrichment takes references to the
// queries and the table, so both must stand before it. The table is a child object, deleted by
// QObject after the enrichment is gone.
SpineJobsSession::SpineJobsSession(data::TDM& dm, const erp::ErpSettings& erp, labels::LabelReports& reports,
                                   labels::LabelPrintTarget& printTarget, const data::Clock& clock,
                                   QObject* parent)
    : QObject(parent), dm_(dm), erp_(erp), erpQueries_(erp_),
      jobs_(new SpineJobTable(dm.connectionHandle(), this)), enrichment_(dm, erpQueries_, *jobs_, clock),
      printPlot_(dm, reports, printTarget, clock) {}

SpineJobsSession::~SpineJobsSession() = default;

void SpineJobsSession::reconnect() {
    dm_.connection();
}

void SpineJobsSession::openJobTable() {
    jobs_->open();
    emit jobTableOpened();
}

bool SpineJobsSession::isJobTableOpen() const {
    return jobs_->isOpen();
}

void SpineJobsSession::openWhenFirstUsed() {
    if (!isJobTableOpen())
        openJobTable();
}

void SpineJobsSession::refresh() {
    // A table opened now is read already.
    if (isJobTableOpen())
        jobs_->refresh();
    else
        openJobTable();
    // Sent on the first opening too, then after jobTableOpened().
    emit jobsReadAgain();
}

QList<OfferedColour> SpineJobsSession::colours() const {
    return SpineColourTable(dm_.connection()).offered();
}

void SpineJobsSession::chooseColour(const QString& name) {
    // The codes are read at this moment; a later change in plotfarver does not reach currentColour
    // until a colour is chosen again.
    choices_.currentColour = SpineColourTable(dm_.connection()).colour(name).value_or(SpineColour{});
}

void SpineJobsSession::setFillChoices(bool skipErp, bool alwaysTitleTable, bool ignoreErpColour) {
    choices_.skipErp = skipErp;
    choices_.alwaysTitleTable = alwaysTitleTable;
    choices_.ignoreErpColour = ignoreErpColour;
}

void SpineJobsSession::setSeries(const QString& series) {
    series_ = series;
    emit seriesChanged(series);
}

void SpineJobsSession::addJob(const QString& series, const QString& key, int count) {
    openWhenFirstUsed();
    enrichment_.AddSpineJob(series, key, count, choices_);
}

SpineKeyFields SpineJobsSession::resolveKey(const SpineKeyFields& typed) {
    return resolveWorkNote(erpQueries_, typed);
}

void SpineJobsSession::colourJob(int row) {
    jobs_->giveColour(row, choices_.currentColour);
}

void SpineJobsSession::makeLabelText(int row) {
    // The texts are read before saveJob() runs, and they include edits not yet saved, which
    // saveJob() then saves first.
    jobs_->saveJob(row, {{column::labeltekst, jobLabelText(jobs_->text(row, column::forfatter),
                                                           jobs_->text(row, column::rygtekst))}});
}

void SpineJobsSession::refetchTitle(int row) {
    enrichment_.RefetchTitle(row);
}

SpinePrintPlotResult SpineJobsSession::printPlot(const SpinePrintPlotOptions& options) {
    return printPlot_.run(*jobs_, options);
}

int SpineJobsSession::deleteShownJobs() {
    return deleteJobs(jobs_->jobIds());
}

int SpineJobsSession::deleteJobs(const QList<int>& ids) {
    return jobs_->deleteJobs(ids);
}

QString SpineJobsSession::keptJobsMessage(int kept) {
    // A count of 0 takes the plural text, with 0 filled in.
    if (kept == 1)
        return texts::oneJobKept;
    return texts::jobsKept.arg(kept);
}

int SpineJobsSession::characterCount(int row) const {
    // An author of 10 characters and a spine text of 20 count as 31, with the blank between them;
    // without an author the count is 20.
    return spineCharacterCount(jobs_->text(row, column::forfatter), jobs_->text(row, column::rygtekst));
}

} // namespace etiketpost::spine
