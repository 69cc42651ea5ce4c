#pragma once

#include "spine/SpinePrintPlotOptions.h"

#include <QList>
#include <QString>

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

// How a "Print/Plot" run ended when it raised no error.
struct SpinePrintPlotResult {
    // The model row of the first job that cannot go out, -1 when every job passed. The window makes
    // that row current and shows `message`, which says what is wrong; nothing was sent or printed.
    int faultyRow = -1;
    QString message;
    // The plotter file written, empty when "Send til plotter" was off.
    QString plotterFile;
    // Print jobs handed to the print system, one per copy.
    int labelsPrinted = 0;
    // The ids of the jobs the run went through and sent out: what "Slet efter print/plot" deletes.
    QList<int> sentJobIds;

    // True when the jobs went out; only then may the window delete them.
    bool succeeded() const { return faultyRow < 0; }
};

// "Print/Plot" without its window: checks the spine jobs, writes the plotter file and prints a spine
// label per copy. Deleting the jobs afterwards ("Slet efter print/plot") stays with the window, which
// deletes the jobs of the result when run() succeeded, never jobs that came in after the run read them.
class SpinePrintPlot {
public:
    // The label report TfStdLabel of `reports` is filled for every spine label; `printTarget` prints
    // it; `clock` gives the plotter file's name and the month on the label.
    SpinePrintPlot(data::TDM& dm, labels::LabelReports& reports, labels::LabelPrintTarget& printTarget,
                   const data::Clock& clock);

    // Reads the jobs again and walks every one, in id order: a shelf mark "sk" (any case, with blanks
    // or trailing underscores) is cleared and saved through the table, so its save rule runs. The walk stops at the first faulty job and reports it:
    // with "Send til plotter" on, a job with an empty thickness, height, text colour, font size, spine
    // colour or spine text, or with a ";", line break or NUL in a text of its plotter record; with
    // "Send til plotter" or "Print labels" on, a job of more than maxSpineJobCopies copies. Otherwise
    // writes the plotter file (when "Send til plotter" is on), then prints the labels (when "Print
    // labels" is on), each job's label `antal` times.
    // A database, file or print error, or a missing plotter folder setting, raises a StationError
    // (DatabaseError, LabelError) with its own text and ends the run there: what was done stays done.
    SpinePrintPlotResult run(SpineJobTable& jobs, const SpinePrintPlotOptions& options);

private:
    data::TDM& dm_;
    labels::LabelReports& reports_;
    labels::LabelPrintTarget& printTarget_;
    const data::Clock& clock_;
};

} // namespace etiketpost::spine
