#include "station/ScanDispatch.h"

#include "data/CopyStore.h"
#include "data/MaterialNumber.h"
#include "data/StationError.h"
#include "data/TDM.h"
#include "data/TextHelpers.h"
#include "data/TitleStore.h"
#include "data/TitleTexts.h"
#include "engine/CopyPreparationEngine.h"
#include "engine/Operator.h"
#include "engine/Scan.h"
#include "station/CopyCommands.h"
#include "station/CopyList.h"
#include "station/OperatorTexts.h"
#include "station/OptionBoxes.h"
#include "station/WorkNoteImport.h"

namespace etiketpost::station {

namespace {

constexpr qsizetype shortestWorkNote = 5;
constexpr qsizetype longestWorkNote = 7;
// A catalogued title has at least a title of this length.
constexpr qsizetype shortestCataloguedTitle = 3;

} // namespace

ScanDispatch::ScanDispatch(data::TDM& dm, engine::CopyPreparationEngine& engine, engine::Operator& op,
                           CopyList& copies, CopyCommands& commands, WorkNoteImport& workNotes,
                           const OptionBoxes& boxes, bool showLookupStatement)
    : dm_(dm), engine_(engine), operator_(op), copies_(copies), commands_(commands), workNotes_(workNotes),
      boxes_(boxes), showLookupStatement_(showLookupStatement) {}

void ScanDispatch::dispatchScan(const QString& scanned) {
    try {
        dispatchScanned(scanned);
    } catch (const data::DatabaseError& error) {
        rethrowInStationWords(error);
    }
}

void ScanDispatch::rethrowInStationWords(const data::DatabaseError& error) {
    if (const std::optional<data::DatabaseError> worded = dm_.lostServerInStationWords(error))
        throw *worded;
    throw;
}

void ScanDispatch::dispatchScanned(const QString& scanned) {
    using data::MaterialNumber::Kind;
    const QString code = data::TrimBlanks(scanned);
    // The material-number search and the work-note import get the scan as it stands, not the cleaned
    // code.
    switch (data::MaterialNumber::kindOf(code)) {
    case Kind::GoodsFlowLabel:
        labelGoodsFlowCopies(code);
        break;
    case Kind::Whole:
        findAndReprintMaterialNumber(scanned);
        break;
    case Kind::WithoutCheckDigit: {
        const QString completed = data::MaterialNumber::completed(code);
        emit scanCompleted(completed);
        findAndReprintMaterialNumber(completed);
        break;
    }
    case Kind::Other:
        if (code.size() >= shortestWorkNote && code.size() <= longestWorkNote)
            workNotes_.importWorkNote(scanned, boxes_.command.useCustomerTitleInfo);
        break;
    }
}

void ScanDispatch::findAndReprintMaterialNumber(const QString& materialNumber) {
    commands_.searchMaterialNumber(materialNumber);
    commands_.labelCurrentCopyAgain();
}

void ScanDispatch::labelGoodsFlowCopies(const QString& code) {
    engine::Scan scan(engine_);
    try {
        labelGoodsFlowCopies(scan, code);
    } catch (const data::DatabaseError& error) {
        // Told, and a silent server found so, before the scan lets go of its turn, which then does not
        // wait for that server.
        rethrowInStationWords(error);
    }
    // The labels that came out are stamped together once the label's copies are done, and only then
    // does the turn on the label go.
    scan.finish();
}

void ScanDispatch::labelGoodsFlowCopies(engine::Scan& scan, const QString& code) {
    if (showLookupStatement_)
        operator_.showMessage(data::CopyStore::goodsFlowLookupStatement() + QStringLiteral("\n? = ") + code);
    data::GoodsFlowCopies found =
        data::CopyStore(dm_.connection(), &scan.reads()).goodsFlowCopies(code, [this](const QString& name) {
            return dm_.TakeTurn(name);
        });
    if (!found.label)
        return;
    if (found.heldElsewhere()) {
        operator_.showMessage(texts::goodsFlowLabelHeldElsewhere);
        return;
    }
    scan.holdTurn(std::move(found.turn));
    copies_.fill(found.toLabel);
    if (copies_.isEmpty()) {
        operator_.showMessage(found.claimed > 0 ? texts::labelsAlreadyPrinted : texts::noCopyData);
        return;
    }
    const data::TitleRow title =
        data::TitleStore(dm_.connection(), &scan.reads()).byFaust(copies_.value(QStringLiteral("faust")));
    const QString titleText =
        data::titleLabelText(title, {.shelfMark = true, .volumePart = boxes_.label.bindtal});
    if (titleText.size() < shortestCataloguedTitle) {
        operator_.showMessage(texts::titleNotCatalogued);
        return;
    }

    engine_.materialNumbers().NumberAhead(found.stored, code, scan.numbering());
    for (copies_.first(); !copies_.atEnd();) {
        copies_.showMaterialNumber(engine_
                                       .PrepareCopy(scan, copies_.value(QStringLiteral("id")), code,
                                                    boxes_.command.useCustomerTitleInfo, QString())
                                       .materialNumber);
        copies_.next();
        if (boxes_.command.pauseBetweenLabels && !copies_.atEnd())
            operator_.pauseBetweenLabels();
    }
}

} // namespace etiketpost::station
