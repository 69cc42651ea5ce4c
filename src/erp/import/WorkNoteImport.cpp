/*
 * Reads the rows of a scanned work note from the ERP, clears the work note's stored rows, then
 * handles the ERP rows one by one. A row whose customer has a label type is inserted first and
 * then prepared by the engine under its new id, so the engine has a stored row to work from.
 * Progress goes to the station, and problems the operator must know of go to the message box.
 */
#include "WorkNoteImport.h"

#include "CopyPreparationEngine.h"
#include "ErpQueries.h"
#include "Operator.h"
#include "Station.h"
#include "TDM.h"
#include "TextHelpers.h"
#include "WorkNoteCopyTable.h"

WorkNoteImport::WorkNoteImport(TDM& dm, ErpQueries& erp, CopyPreparationEngine& engine, Operator& op,
                               Station& station)
    : dm_(dm), erp_(erp), engine_(engine), operator_(op), station_(station) {}

void WorkNoteImport::importWorkNote(const QString& scanFieldText, bool useCustomerTitleInfo) {
    // The trimmed text serves the ERP query, the delete and the inserts alike, so a later import
    // finds the same rows.
    const QString workNote = TrimBlanks(scanFieldText);
    station_.setProgressText(QStringLiteral("Søger i Navision...."));
    station_.appendProgressLine(erp_.statements().workNoteCopies());
    const QList<WorkNoteCopyRow> rows = erp_.workNoteCopies(workNote);
    station_.appendProgressLine(QStringLiteral("Svar fra Nav"));
    station_.appendProgressLine(QString::number(rows.size()) + QStringLiteral(" poster funder"));

    int labelled = 0;
    if (!rows.isEmpty()) {
        WorkNoteCopyTable copies(dm_.connection());
        // Runs only when the ERP returned rows: an empty answer leaves an earlier import's rows in
        // place.
        copies.removeWorkNote(workNote);
        for (int i = 0; i < rows.size(); ++i) {
            const WorkNoteCopyRow& row = rows[i];
            // Counts skipped rows too: if only rows 1 and 3 have a label type, they are stored
            // with positions 1 and 3.
            const int position = i + 1;
            station_.appendProgressLine(QStringLiteral("Hit: ") + QString::number(position) +
                                        QStringLiteral(" Kunde: ") + row.sellToCustomerNo);
            const std::optional<QString> labelType = copies.labelType(row.sellToCustomerNo);
            if (!labelType)
                continue;
            ++labelled;
            station_.appendProgressLine(QStringLiteral("Labeltype fundet"));
            const QString branch = branchText(row.sellToCustomerNo);
            // A number is taken only here, after the label type is known, so skipped rows use none
            // of the series.
            QString barCode = row.barCode;
            if (barCode.isEmpty()) {
                barCode = dm_.TakeMaterialNumber(QString());
                // The copy is still created and labelled, but the operator learns why it has no number.
                if (barCode.isEmpty())
                    operator_.showMessage(
                        QStringLiteral("Kan ikke tildele materialenummer. Måske ikke flere ledige numre ?"));
            }
            // Found again by the id its insert gave it: a material number may be empty, and so not
            // tell this copy from others without one.
            const QString copyId = copies.insert({workNote, position, row, barCode, branch, *labelType});
            station_.appendProgressLine(QStringLiteral("Udskriver eksemplar nr: ") +
                                        QString::number(position) + QStringLiteral("  Materiale: ") +
                                        barCode + QStringLiteral("   Kunde: ") + row.sellToCustomerNo);
            engine_.PrepareCopy(copyId, barCode, useCustomerTitleInfo, row.sellToCustomerNo);
        }
    }
    // Zero covers both a work note without ERP rows and one where no customer has a label type.
    if (labelled == 0)
        operator_.showMessage(QStringLiteral("Ingen labels defineret for denne arbejdsseddel"));
    station_.appendProgressLine(QStringLiteral("Lukker Nav forespørgsel."));
    station_.appendProgressLine(QStringLiteral("Færdig."));
}

QString WorkNoteImport::branchText(const QString& customerNo) {
    QString branch;
    // The loop runs on after a match, so a later row overrides an earlier one, even with an empty
    // text.
    for (const CustomerPreparationRow& setup : erp_.customerPreparation(customerNo))
        if (setup.prepCode == QLatin1String("ETIKETFILIAL1"))
            branch = setup.valueText;
    return branch;
}
