#include "spine/SpinePrintPlot.h"

#include "data/CatalogueTerms.h"
#include "data/Clock.h"
#include "data/SpineJobColumns.h"
#include "data/StationError.h"
#include "data/TDM.h"
#include "data/TextHelpers.h"
#include "data/TitleStore.h"
#include "spine/OperatorTexts.h"
#include "spine/PlotterFile.h"
#include "spine/SpineJob.h"
#include "spine/SpineJobTable.h"
#include "spine/SpineLabel.h"

#include <QSqlError>
#include <QSqlRecord>
#include <vector>

namespace etiketpost::spine {

namespace column = data::spineJobColumn;

namespace {

void throwModelError(SpineJobTable& model) {
    const QString text = model.lastError().text();
    // No half-saved edit stays behind in the grid.
    model.revertAll();
    throw data::DatabaseError(text);
}

int jobId(const SpineJobTable& model, int row) {
    return model.record(row).value(column::id).toInt();
}

// Where the job stands after a save; a model that re-reads the whole table on save may have moved it
// when another station changed the table meanwhile.
int rowOfJob(SpineJobTable& model, int expectedRow, int id) {
    if (model.hasRow(expectedRow) && jobId(model, expectedRow) == id)
        return expectedRow;
    for (int row = 0; model.hasRow(row); ++row)
        if (jobId(model, row) == id)
            return row;
    return -1;
}

// A typed shelf mark is the placeholder in any case and with blanks around it.
bool isPlaceholderShelfMark(const QString& signatur) {
    return data::TrimBlanks(signatur).toLower() == data::placeholderShelfMark;
}

// The folder of the setting "PlotSavePath". Without the setting, or with an empty one, a StationError
// says so before anything is written: the file would land in whatever folder the program was started
// from, where the plotter never looks.
QString plotterFolder(data::TDM& dm) {
    QString folder;
    if (!dm.GetSetting(QStringLiteral("PlotSavePath"), folder) || folder.isEmpty())
        throw data::StationError(QStringLiteral(
            "Indstillingen PlotSavePath mangler i tabellen setup; plotterfilen er ikke skrevet."));
    return folder;
}

// Clears the job's shelf mark and saves it through the model, so that the model's save rule runs;
// returns the job's row afterwards.
int clearShelfMark(SpineJobTable& model, int row, const SpineJob& job) {
    const QModelIndex cell = model.index(row, model.fieldIndex(column::signatur));
    // An empty text, not NULL: the column takes no NULL.
    if (!model.setData(cell, QStringLiteral("")) || !model.submitAll())
        throwModelError(model);
    const int savedRow = rowOfJob(model, row, job.id);
    if (savedRow < 0)
        throw data::StationError(texts::jobDeletedElsewhereBeforePlot.arg(job.faust));
    return savedRow;
}

// Why the job cannot go out as the check boxes ask; empty when it can.
QString faultOf(const SpineJob& job, const SpinePrintPlotOptions& options) {
    if (options.sendToPlotter) {
        if (job.missesPlotterFields())
            return texts::faultyJob;
        const QString column = job.columnBreakingPlotterRecord();
        if (!column.isEmpty())
            return texts::jobBreaksPlotterRecord.arg(column, job.faust);
    }
    if ((options.sendToPlotter || options.printLabels) && job.antal > maxSpineJobCopies)
        return texts::tooManyCopies.arg(job.faust, QString::number(job.antal),
                                        QString::number(maxSpineJobCopies));
    return {};
}

} // namespace

SpinePrintPlot::SpinePrintPlot(data::TDM& dm, labels::LabelReports& reports,
                               labels::LabelPrintTarget& printTarget, const data::Clock& clock)
    : dm_(dm), reports_(reports), printTarget_(printTarget), clock_(clock) {}

SpinePrintPlotResult SpinePrintPlot::run(SpineJobTable& model, const SpinePrintPlotOptions& options) {
    // An edit still open in the grid is saved before the table is read again, not thrown away.
    if (model.isDirty() && !model.submitAll())
        throwModelError(model);
    if (!model.select())
        throwModelError(model);
    // Every job goes out: the rest of the list is read in one statement, not a page at a time.
    model.lastRow();

    SpinePrintPlotResult result;
    std::vector<SpineJob> jobs;
    for (int row = 0; model.hasRow(row); ++row) {
        SpineJob job = spineJobFromRecord(model.record(row));
        if (isPlaceholderShelfMark(job.signatur)) {
            row = clearShelfMark(model, row, job);
            job = spineJobFromRecord(model.record(row));
        }
        result.message = faultOf(job, options);
        if (!result.message.isEmpty()) {
            result.faultyRow = row;
            return result;
        }
        jobs.push_back(job);
    }

    for (const SpineJob& job : jobs)
        result.sentJobIds << job.id;
    if (options.sendToPlotter)
        result.plotterFile = sendPlotter(plotterFolder(dm_), clock_.now(), jobs);
    if (options.printLabels)
        result.labelsPrinted = printSpineLabels(data::TitleStore(dm_.connection()), reports_, printTarget_,
                                                clock_.now().date(), jobs, options);
    return result;
}

} // namespace etiketpost::spine
