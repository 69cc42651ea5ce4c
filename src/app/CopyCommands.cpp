/*
 * Turns button clicks into searches and label work: the scan field's text selects the copies, the
 * copy list holds them, and its cursor says which copy the engine labels or numbers next. A
 * reprint passes the current row's id to the engine and shows the returned material number in the
 * list. Without a filled list the print and numbering buttons label nothing. The title view
 * bypasses the list and looks the title up by the faust number scanned.
 */
#include "app/CopyCommands.h"

#include "app/CopyList.h"
#include "app/MainWindowSurface.h"
#include "data/BoundQuery.h"
#include "data/CatalogueTerms.h"
#include "data/CopyStore.h"
#include "data/TDM.h"
#include "data/TextHelpers.h"
#include "data/TitleStore.h"
#include "data/TitleTexts.h"
#include "engine/CopyPreparationEngine.h"
#include "engine/Operator.h"

namespace etiketpost::app {

CopyCommands::CopyCommands(data::TDM& dm, engine::CopyPreparationEngine& engine, engine::Operator& op,
                           CopyList& copies, MainWindowSurface& window)
    : dm_(dm), engine_(engine), operator_(op), copies_(copies), window_(window) {}

// Unlike the order searches, this one neither trims the text nor stops at an empty field, so an
// empty scan still replaces the list.
void CopyCommands::bMatNrClick() {
    copies_.fill(data::CopyStore(dm_.connection()).findByMaterialNumber(window_.scanText()));
}

void CopyCommands::bVarenrClick() {
    const QString orderNumber = data::TrimBlanks(window_.scanText());
    if (!orderNumber.isEmpty())
        copies_.fill(data::CopyStore(dm_.connection()).findByOrderNumber(orderNumber));
}

void CopyCommands::Button3Click() {
    const QString salesOrderNumber = data::TrimBlanks(window_.scanText());
    if (!salesOrderNumber.isEmpty())
        copies_.fill(data::CopyStore(dm_.connection()).findBySalesOrderNumber(salesOrderNumber));
    if (!window_.commandOptions().makeSpineJobs)
        return;
    // A spine job per copy of the list, whatever search filled it.
    copies_.first();
    // Counted by size, because next() stays on the last copy: three copies give three jobs and
    // leave the cursor on the third, and an empty list gives none.
    for (int copy = 0; copy < copies_.size(); ++copy) {
        window_.addSpineJob(salesOrderNumber, copies_.value(QStringLiteral("faust")), 1);
        copies_.next();
    }
    window_.showSpineJobs(salesOrderNumber);
}

void CopyCommands::bPrintClick() {
    {
        // The inner block ends the busy state before the scan field is returned to.
        BusyScope busy(window_);
        if (copies_.isOpen() && !copies_.isEmpty()) {
            const QString customerNo = copies_.isShortShape() ? operator_.askCustomerNumber() : QString();
            prepareCurrentCopy(customerNo);
            // On the last copy next() marks the end without moving, so another click labels that
            // same copy again.
            if (!copies_.atEnd())
                copies_.next();
        }
    }
    window_.ReturnToScanField();
}

void CopyCommands::bPrintAlleClick() {
    if (copies_.isOpen() && !copies_.isEmpty()) {
        // The end mark stops this loop; the cursor is left on the last copy. The empty customer
        // number is passed on even for the short shape.
        for (copies_.first(); !copies_.atEnd(); copies_.next())
            prepareCurrentCopy(QString());
    }
    window_.ReturnToScanField();
}

void CopyCommands::prepareCurrentCopy(const QString& customerNo) {
    copies_.showMaterialNumber(engine_
                                   .PrepareCopy(copies_.value(QStringLiteral("id")), QString(),
                                                window_.commandOptions().useCustomerTitleInfo, customerNo)
                                   .materialNumber);
}

void CopyCommands::Button2Click() {
    if (copies_.isOpen() && !copies_.isEmpty()) {
        copies_.showMaterialNumber(engine_.materialNumbers().NumberCopy(copies_.value(QStringLiteral("id"))));
    }
}

void CopyCommands::bCheckStatClick() {
    operator_.showMessage(QStringLiteral("Der er stadig ") + QString::number(dm_.RemainingNumbers()) +
                          QStringLiteral(" numrer tilbage i serien"));
    window_.ReturnToScanField();
}

void CopyCommands::bVisBibliografiskClick() {
    const QString faust = data::TrimBlanks(window_.scanText());
    // Any other length leaves the memos and the title text as they were.
    if (faust.size() != data::faustLength)
        return;
    const QString record =
        data::firstValue(dm_.connection(), QStringLiteral("SELECT alt FROM titler WHERE faust = ?"), {faust})
            .toString();
    // This text includes the children's code; the one from BuildTitleText below leaves it out, so
    // the two can differ for the same title.
    const QString labelText = data::titleLabelText(data::TitleStore(dm_.connection()).byFaust(faust),
                                                   {.shelfMark = true,
                                                    .volumePart = window_.commandOptions().bindtal,
                                                    .childrensCode = true,
                                                    .lixLine = true});
    window_.setTitleMemos(record, labelText);
    window_.showTitleText(BuildTitleText(faust, true));
}

QString CopyCommands::BuildTitleText(const QString& faust, bool withShelfMark) {
    return data::titleLabelText(
        data::TitleStore(dm_.connection()).byFaust(faust),
        {.shelfMark = withShelfMark, .volumePart = window_.commandOptions().bindtal, .lixLine = true});
}

} // namespace etiketpost::app
