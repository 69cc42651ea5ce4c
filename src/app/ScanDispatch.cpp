#include "app/ScanDispatch.h"

#include "app/CopyCommands.h"
#include "app/CopyList.h"
#include "app/CopySearches.h"
#include "app/GoodsFlowLabel.h"
#include "app/MainWindowSurface.h"
#include "data/SessionLock.h"
#include "data/TDM.h"
#include "data/TextHelpers.h"
#include "engine/CopyPreparationEngine.h"
#include "engine/Operator.h"

namespace etiketpost::app {

namespace {

constexpr qsizetype materialNumberLength = 10;
constexpr qsizetype uncheckedMaterialNumberLength = 9;
constexpr qsizetype shortestWorkNote = 5;
constexpr qsizetype longestWorkNote = 7;
// A catalogued title has at least a title of this length.
constexpr qsizetype shortestCataloguedTitle = 3;

} // namespace

ScanDispatch::ScanDispatch(data::TDM& dm, engine::CopyPreparationEngine& engine, engine::Operator& op,
                           CopyList& copies, MainWindowSurface& window, CopyCommands& commands,
                           bool showLookupStatement)
    : dm_(dm), engine_(engine), operator_(op), copies_(copies), window_(window), commands_(commands),
      showLookupStatement_(showLookupStatement) {}

void ScanDispatch::dispatchScan(const QString& scanned) {
    window_.hideTitleText();
    {
        const ui::BusyScope busy = busyWhileRunning(window_);
        const QString code = data::TrimBlanks(scanned);
        // The material-number search and the work-note import get the scan as it stands, not the
        // cleaned code.
        if (code.size() == materialNumberLength && code.startsWith(u'I'))
            labelGoodsFlowCopies(code);
        else if (code.size() == materialNumberLength)
            findAndReprintMaterialNumber(scanned);
        if (code.size() >= shortestWorkNote && code.size() <= longestWorkNote)
            window_.importWorkNote(scanned);
        if (code.size() == uncheckedMaterialNumberLength) {
            const QString completed = code + data::MaterialCheckDigit(code);
            window_.setScanText(completed);
            findAndReprintMaterialNumber(completed);
        }
    }
    window_.ReturnToScanField();
}

void ScanDispatch::findAndReprintMaterialNumber(const QString& materialNumber) {
    commands_.searchMaterialNumber(materialNumber);
    commands_.labelCurrentCopyAgain();
}

void ScanDispatch::labelGoodsFlowCopies(const QString& code) {
    if (showLookupStatement_)
        operator_.showMessage(goodsFlowLookupStatement() + QStringLiteral("\n? = ") + code);
    const std::optional<GoodsFlowLabel> label = lookUpGoodsFlowLabel(dm_.connection(), code);
    if (!label)
        return;

    // One station at a time labels a goods-flow label; the other waits a moment, then sees what the
    // first one did.
    const data::SessionLock turn(dm_.connection(), QStringLiteral("vareflow:") + code,
                                 dm_.settings().lockWaitTimeoutSeconds);
    if (!turn.held()) {
        operator_.showMessage(
            QStringLiteral("Denne VM label behandles på en anden station. Prøv igen om lidt."));
        return;
    }
    // Copies claimed under the label but whose label never came out are finished first, with the
    // numbers they carry; free copies are taken only up to the label's count.
    const int claimed = countClaimedCopies(dm_.connection(), code);
    findGoodsFlowCopiesToLabel(dm_.connection(), copies_, code, label->orderNumber, label->orderLine,
                               label->copies - claimed);
    if (copies_.isEmpty()) {
        operator_.showMessage(
            claimed > 0 ? QStringLiteral("Der er allerede udskrevet etiketter til dette materiale.")
                        : QStringLiteral("Ingen eksemplardata fundet. Måske ikke etiketpost materiale ??"));
        return;
    }
    const QString title = dm_.TitleLabelText(copies_.value(QStringLiteral("faust")), true,
                                             window_.commandOptions().bindtal, false, false);
    if (title.size() < shortestCataloguedTitle) {
        operator_.showMessage(QStringLiteral("Denne titel er endnu ikke katalogiseret"));
        return;
    }

    for (copies_.first(); !copies_.atEnd();) {
        engine_.PrepareCopy(copies_.value(QStringLiteral("id")), code,
                            window_.commandOptions().useCustomerTitleInfo, QString());
        copies_.refreshMaterialNumber(dm_.connection());
        copies_.next();
        if (window_.commandOptions().pauseBetweenLabels && !copies_.atEnd())
            operator_.pauseBetweenLabels();
    }
}

} // namespace etiketpost::app
