#include "station/WorkNoteImport.h"

#include "data/StationError.h"
#include "data/TDM.h"
#include "data/TextHelpers.h"
#include "engine/CopyPreparationEngine.h"
#include "engine/Operator.h"
#include "engine/Scan.h"
#include "engine/Station.h"
#include "erp/ErpQueries.h"
#include "station/EarlierNumbers.h"
#include "station/OperatorTexts.h"

#include <QHash>

namespace etiketpost::station {

WorkNoteImport::WorkNoteImport(data::TDM& dm, erp::ErpQueries& erp, engine::CopyPreparationEngine& engine,
                               engine::Operator& op, engine::Station& station)
    : dm_(dm), erp_(erp), engine_(engine), operator_(op), station_(station) {}

void WorkNoteImport::importWorkNote(const QString& scanFieldText, bool useCustomerTitleInfo) {
    const QString workNote = data::TrimBlanks(scanFieldText);
    station_.setProgressText(texts::searchingErp);
    station_.appendProgressLine(erp_.statements().workNoteCopies());
    const QList<erp::WorkNoteCopyRow> rows = erp_.workNoteCopies(workNote);
    station_.appendProgressLine(texts::erpAnswered);
    station_.appendProgressLine(texts::erpRowsFound.arg(rows.size()));

    if (rows.isEmpty()) {
        operator_.showMessage(texts::noLabelsForWorkNote);
    } else {
        WorkNoteCopyTable table(dm_.connection());
        const std::optional<QList<WorkNoteCopy>> copies = readCopies(table, workNote, rows);
        if (!copies) {
            station_.appendProgressLine(texts::nothingChanged);
        } else {
            const QStringList ids = table.replaceWorkNote(workNote, *copies);
            if (copies->isEmpty())
                operator_.showMessage(texts::noLabelsForWorkNote);
            engine::Scan scan(engine_);
            for (qsizetype i = 0; i < copies->size(); ++i) {
                const WorkNoteCopy& copy = copies->at(i);
                station_.appendProgressLine(texts::printingWorkNoteCopy.arg(
                    QString::number(copy.position), copy.materialNumber, copy.erp.sellToCustomerNo));
                engine_.PrepareCopy(scan, ids[i], copy.materialNumber, useCustomerTitleInfo,
                                    copy.erp.sellToCustomerNo);
            }
            scan.finish();
        }
    }
    station_.appendProgressLine(texts::closingErpQuery);
    station_.appendProgressLine(texts::workNoteDone);
}

std::optional<QList<WorkNoteCopy>> WorkNoteImport::readCopies(WorkNoteCopyTable& table,
                                                              const QString& workNote,
                                                              const QList<erp::WorkNoteCopyRow>& rows) {
    // A work note's copies mostly go to a few customers: each is looked up once.
    QHash<QString, std::optional<QString>> labelTypes;
    QHash<QString, QString> branches;
    QHash<QString, int> barCodePositions;
    QList<WorkNoteCopy> copies;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const erp::WorkNoteCopyRow& row = rows[i];
        const int position = static_cast<int>(i) + 1;
        station_.appendProgressLine(texts::erpRowHit.arg(QString::number(position), row.sellToCustomerNo));
        if (!labelTypes.contains(row.sellToCustomerNo))
            labelTypes.insert(row.sellToCustomerNo, table.labelType(row.sellToCustomerNo));
        const std::optional<QString> labelType = labelTypes.value(row.sellToCustomerNo);
        if (!labelType)
            continue;
        station_.appendProgressLine(texts::labelTypeFound);
        if (!branches.contains(row.sellToCustomerNo))
            branches.insert(row.sellToCustomerNo, branchText(row.sellToCustomerNo));
        WorkNoteCopy copy{workNote,  position, row, row.barCode, branches.value(row.sellToCustomerNo),
                          *labelType};
        QString problem = table.problem(copy);
        // A bar code is the copy's material number, and no number is on two copies.
        if (problem.isEmpty() && !row.barCode.isEmpty() && barCodePositions.contains(row.barCode))
            problem =
                texts::barCodeRepeated.arg(row.barCode, QString::number(barCodePositions.value(row.barCode)));
        if (!problem.isEmpty()) {
            station_.appendProgressLine(texts::nothingChanged);
            throw data::StationError(
                texts::workNoteRowRefused.arg(workNote, QString::number(position), problem));
        }
        if (!row.barCode.isEmpty())
            barCodePositions.insert(row.barCode, position);
        copies << copy;
    }
    keepEarlierNumbers(copies, table.earlierCopies(workNote));
    // Numbers are taken only for a work note that can be stored whole: all at once from the shared series
    // where it holds them all, else one at a time.
    QList<WorkNoteCopy*> unnumbered;
    for (WorkNoteCopy& copy : copies)
        if (copy.materialNumber.isEmpty())
            unnumbered << &copy;
    if (unnumbered.size() > 1) {
        const data::TakenNumbers taken = dm_.TakeMaterialNumbers(QString(), int(unnumbered.size()));
        if (taken.taken()) {
            for (qsizetype i = 0; i < unnumbered.size(); ++i)
                unnumbered[i]->materialNumber = taken.numbers[i];
            return copies;
        }
        if (taken.failure != data::TakenNumber::Failure::UsedUp) {
            operator_.showMessage(taken.first().message());
            return std::nullopt;
        }
    }
    for (WorkNoteCopy* copy : unnumbered) {
        const data::TakenNumber taken = dm_.TakeMaterialNumber(QString());
        if (!taken.taken()) {
            operator_.showMessage(taken.message());
            return std::nullopt;
        }
        copy->materialNumber = taken.number;
    }
    return copies;
}

QString WorkNoteImport::branchText(const QString& customerNo) {
    QString branch;
    for (const erp::CustomerPreparationRow& setup : erp_.customerPreparation(customerNo))
        if (setup.prepCode == QLatin1String("ETIKETFILIAL1"))
            branch = setup.valueText;
    return branch;
}

} // namespace etiketpost::station
