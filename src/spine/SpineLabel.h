#pragma once

#include "spine/SpineJob.h"
#include "spine/SpinePrintPlotOptions.h"

#include <QDate>
#include <QString>
#include <span>

namespace etiketpost::data {
class TitleStore;
} // namespace etiketpost::data
namespace etiketpost::labels {
class LabelLayout;
class LabelPrintTarget;
class LabelReports;
} // namespace etiketpost::labels

namespace etiketpost::spine {

// The spine label: the standard label report TfStdLabel filled from one spine job.

// The layout class the spine labels print on.
inline constexpr char spineLabelClass[] = "TfStdLabel";

// The month mark "QX " + month + "/" + year, two digits each: "QX 12/26" in December 2026.
QString spineLabelMonth(const QDate& today);

// Sets every text of the label from the job and the check boxes; `dbfWeek` is the title's
// national-bibliography week (yyww), read only when "DBF uge på label" is on.
void fillSpineLabel(labels::LabelLayout& layout, const SpineJob& job, const SpinePrintPlotOptions& options,
                    const QDate& today, const QString& dbfWeek);

// "PrintLabel": every job's label `antal` times, each a print job of its own; returns how many were
// handed over. With "DBF uge på label" on, each job's title is read once, for its week. A label that
// cannot print raises its LabelError; the labels before it stay printed.
int printSpineLabels(const data::TitleStore& titles, labels::LabelReports& reports,
                     labels::LabelPrintTarget& printTarget, const QDate& today,
                     std::span<const SpineJob> jobs, const SpinePrintPlotOptions& options);

} // namespace etiketpost::spine
