#include "station/CopyCommands.h"

#include "data/CatalogueTerms.h"
#include "data/CopyStore.h"
#include "data/TDM.h"
#include "data/TextHelpers.h"
#include "data/TitleStore.h"
#include "data/TitleTexts.h"
#include "engine/CopyPreparationEngine.h"
#include "engine/Operator.h"
#include "engine/Scan.h"
#include "spine/SpineJobsSession.h"
#include "station/CopyList.h"
#include "station/OperatorTexts.h"
#include "station/OptionBoxes.h"

namespace etiketpost::station {

CopyCommands::CopyCommands(data::TDM& dm, engine::CopyPreparationEngine& engine, engine::Operator& op,
                           CopyList& copies, spine::SpineJobsSession& spineJobs, const OptionBoxes& boxes)
    : dm_(dm), engine_(engine), operator_(op), copies_(copies), spineJobs_(spineJobs), boxes_(boxes) {}

void CopyCommands::searchMaterialNumber(const QString& scanned) {
    copies_.fill(data::CopyStore(dm_.connection()).findByMaterialNumber(scanned));
}

void CopyCommands::searchPurchaseOrder(const QString& scanned) {
    const QString orderNumber = data::TrimBlanks(scanned);
    if (!orderNumber.isEmpty())
        copies_.fill(data::CopyStore(dm_.connection()).findByOrderNumber(orderNumber));
}

void CopyCommands::searchSalesOrder(const QString& scanned) {
    const QString salesOrderNumber = data::TrimBlanks(scanned);
    if (!salesOrderNumber.isEmpty())
        copies_.fill(data::CopyStore(dm_.connection()).findBySalesOrderNumber(salesOrderNumber));
    if (!boxes_.command.makeSpineJobs)
        return;
    // A spine job per copy of the list, whatever search filled it.
    copies_.first();
    for (int copy = 0; copy < copies_.size(); ++copy) {
        spineJobs_.addJob(salesOrderNumber, copies_.value(QStringLiteral("faust")), 1);
        copies_.next();
    }
    // "Tilføj" adds to the sales order's series from now on.
    spineJobs_.setSeries(salesOrderNumber);
    spineJobs_.refresh();
    emit spineJobsAdded();
}

void CopyCommands::labelCurrentCopyAgain() {
    if (!copies_.isOpen() || copies_.isEmpty())
        return;
    const QString customerNo = copies_.isShortShape() ? operator_.askCustomerNumber() : QString();
    engine::Scan scan(engine_);
    prepareCurrentCopy(scan, customerNo);
    scan.finish();
    if (!copies_.atEnd())
        copies_.next();
}

void CopyCommands::reprintAll() {
    if (copies_.isOpen() && !copies_.isEmpty()) {
        engine::Scan scan(engine_);
        for (copies_.first(); !copies_.atEnd(); copies_.next())
            prepareCurrentCopy(scan, QString());
        scan.finish();
    }
}

void CopyCommands::prepareCurrentCopy(engine::Scan& scan, const QString& customerNo) {
    copies_.showMaterialNumber(engine_
                                   .PrepareCopy(scan, copies_.value(QStringLiteral("id")), QString(),
                                                boxes_.command.useCustomerTitleInfo, customerNo)
                                   .materialNumber);
}

void CopyCommands::numberCurrentCopy() {
    if (copies_.isOpen() && !copies_.isEmpty()) {
        copies_.showMaterialNumber(engine_.materialNumbers().NumberCopy(copies_.value(QStringLiteral("id"))));
    }
}

void CopyCommands::tellNumbersLeft() {
    operator_.showMessage(texts::numbersLeftInSeries.arg(dm_.RemainingNumbers()));
}

void CopyCommands::showBibliographicRecord(const QString& scanned) {
    const QString faust = data::TrimBlanks(scanned);
    if (faust.size() != data::faustLength)
        return;
    const data::TitleStore titles(dm_.connection());
    const QString record = titles.fullRecord(faust);
    const QString labelText = data::titleLabelText(
        titles.byFaust(faust),
        {.shelfMark = true, .volumePart = boxes_.label.bindtal, .childrensCode = true, .lixLine = true});
    emit bibliographicRecordReady(record, labelText);
    emit titleTextReady(BuildTitleText(faust, true));
}

QString CopyCommands::BuildTitleText(const QString& faust, bool withShelfMark) {
    return data::titleLabelText(
        data::TitleStore(dm_.connection()).byFaust(faust),
        {.shelfMark = withShelfMark, .volumePart = boxes_.label.bindtal, .lixLine = true});
}

} // namespace etiketpost::station
