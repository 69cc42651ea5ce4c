/*
 * Fills one label layout from each spine job in turn and prints it once per copy. printSpineLabels
 * fetches the layout once and looks up the week where it is wanted; fillSpineLabel then sets the
 * texts, blanking those whose check box is off. Because the jobs share the layout, it must be
 * filled before a job's copies are printed.
 */
#include "spine/SpineLabel.h"

#include "data/CatalogueFormats.h"
#include "data/TitleStore.h"
#include "data/TitleTexts.h"
#include "labels/layout/LabelLayout.h"
#include "labels/layout/LabelReports.h"
#include "labels/print/LabelPrintTarget.h"

namespace etiketpost::spine {

namespace {

const QChar CR(13);

// The label prints a CR as a line break and ignores line feeds; texts from the order database end
// their lines with CR LF, a lone CR or, typed in a multi-line editor, a lone LF.
QString labelLines(QString text) {
    // The pair goes first: with lone line feeds replaced first, "a\r\nb" would hold two CRs and
    // print an empty line.
    return text.replace(QStringLiteral("\r\n"), CR).replace(QChar(10), CR);
}

QString when(bool on, const QString& text) {
    return on ? text : QString();
}

} // namespace

QString spineLabelMonth(const QDate& today) {
    return QStringLiteral("QX ") + today.toString(QStringLiteral("MM/yy"));
}

void fillSpineLabel(labels::LabelLayout& layout, const SpineJob& job, const SpinePrintPlotOptions& options,
                    const QDate& today, const QString& dbfWeek) {
    // An unticked box still sets its field, to an empty text, so nothing from an earlier fill
    // stays on the label.
    layout.setText(QStringLiteral("Uge"), when(options.weekNumberOnLabel, spineLabelMonth(today)));
    layout.setText(QStringLiteral("Stregkode"), when(options.barcodeOnLabel, job.faust));
    layout.setText(QStringLiteral("Faust"), when(options.barcodeOnLabel, data::FormatFaust(job.faust)));
    layout.setText(QStringLiteral("DBFUge"), when(options.dbfWeekOnLabel, dbfWeek));
    layout.setText(QStringLiteral("Ex"), when(options.exOnLabel, QStringLiteral("Ex.")));
    layout.setText(QStringLiteral("Bibliografisk"), labelLines(job.labeltekst));
    layout.setText(QStringLiteral("Signatur"), labelLines(job.signatur));
}

int printSpineLabels(const data::TitleStore& titles, labels::LabelReports& reports,
                     labels::LabelPrintTarget& printTarget, const QDate& today,
                     std::span<const SpineJob> jobs, const SpinePrintPlotOptions& options) {
    labels::LabelLayout& layout = reports.layout(QString::fromLatin1(spineLabelClass));
    int printed = 0;
    for (const SpineJob& job : jobs) {
        // A conditional rather than when(), whose argument is evaluated even when the box is off
        // and would read the title anyway.
        const QString dbfWeek =
            options.dbfWeekOnLabel ? data::titleDbfUge(titles.byFaust(job.faust)) : QString();
        fillSpineLabel(layout, job, options, today, dbfWeek);
        // An antal of zero or less prints nothing.
        for (int copy = 0; copy < job.antal; ++copy) {
            printTarget.print(layout);
            ++printed;
        }
    }
    return printed;
}

} // namespace etiketpost::spine
