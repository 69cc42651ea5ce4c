#include "engine/CopyPreparationEngine.h"

#include "data/Clock.h"
#include "data/CopyStore.h"
#include "data/CustomerStore.h"
#include "data/TDM.h"
#include "engine/ClassificationReminders.h"
#include "engine/CopyLabelReading.h"
#include "engine/EffectiveLabelType.h"
#include "engine/LabelContent.h"
#include "engine/LabelRules.h"
#include "engine/Operator.h"
#include "engine/OperatorTexts.h"
#include "engine/Scan.h"
#include "labels/layout/LabelReports.h"
#include "labels/print/LabelPrintTarget.h"

namespace etiketpost::engine {

namespace {

constexpr int tagMinimumMs = 2000;

} // namespace

CopyPreparationEngine::CopyPreparationEngine(data::TDM& dm, Operator& op, Station& station,
                                             const data::Clock& clock, rfid::ReaderPlugin& reader,
                                             labels::LabelReports& reports,
                                             labels::LabelPrintTarget& printTarget,
                                             const LabelFollowSettings& follow)
    : dm_(dm), operator_(op), station_(station), clock_(clock), reports_(reports), printTarget_(printTarget),
      numbers_(dm, op, station), tags_(reader, op, station, clock),
      inFlight_(numbers_, op, follow, dm.settings(), dm.silentServers()) {}

PreparedCopy CopyPreparationEngine::PrepareCopy(Scan& scan, const QString& copyId, const QString& scannedCode,
                                                bool useCustomerTitleInfo, const QString& customerNo) {
    scan.takeInHand(copyId);
    // The copy's title and customer, read with the copy, serve its label and the scan's other copies.
    std::optional<data::StoredCopy> copy = scan.numbering().takeNumberedAhead(copyId);
    if (!copy)
        copy = data::CopyStore(dm_.connection(), &scan.reads()).copy(copyId);
    // No label without a number, and none for a copy that another station is labelling.
    const MaterialNumberAssignment::Outcome numbered =
        numbers_.AssignMaterialNumber(copy, scannedCode, scan.numbering());
    PreparedCopy prepared{copyId, copy ? copy->materialenr : QString()};
    if (!copy || numbered == MaterialNumberAssignment::Outcome::NoNumber ||
        numbered == MaterialNumberAssignment::Outcome::ClaimedElsewhere)
        return prepared;
    const std::optional<CopyLabelRecord> record = copyLabelRecord(*copy, customerNo);
    if (!record)
        return prepared;
    const data::CustomerLabelProfile profile =
        data::CustomerStore(dm_.connection(), &scan.reads()).labelProfile(record->kundenr);
    const LabelOptions options = station_.labelOptions();
    const QString type = effectiveLabelType(profile.labeltype, options);
    if (type.isEmpty()) {
        operator_.showMessage(texts::noLabelType.arg(record->kundenr));
        return prepared;
    }
    if (!labelWanted(*record, findLabelRule(type), profile, options))
        return prepared;
    if (options.rfid && !tags_.PrepareReader(profile))
        return prepared;
    prepared.labelled =
        PrintCopyLabel(scan, type, *record, profile, options, useCustomerTitleInfo, scannedCode);
    if (!prepared.labelled)
        operator_.showMessage(texts::unknownLabelType.arg(type));
    scan.numbering().numbersLeftWanted = true;
    return prepared;
}

bool CopyPreparationEngine::PrintCopyLabel(Scan& scan, const QString& type, const CopyLabelRecord& record,
                                           const data::CustomerLabelProfile& profile,
                                           const LabelOptions& options, bool useCustomerTitleInfo,
                                           const QString& scannedCode) {
    const LabelRule* rule = findLabelRule(type);
    LabelContent content(dm_, scan.reads(), station_, type, record, profile, options, clock_.now().date(),
                         useCustomerTitleInfo);
    if (rule) {
        labels::LabelLayout& layout = reports_.layout(QString::fromLatin1(rule->layout));
        rule->fill(layout, content);
        try {
            printTarget_.print(
                layout,
                [&](const labels::LabelPrintJob& job) {
                    inFlight_.sent(record.id, scannedCode, record.materialenr, job, rule->writesTag);
                },
                &scan.queues());
        } catch (...) {
            inFlight_.notSent(record.id);
            throw;
        }
        if (rule->writesTag)
            writeTag(record);
    }
    runClassificationReminders(content, operator_, station_);
    return rule != nullptr;
}

bool CopyPreparationEngine::labelWanted(const CopyLabelRecord& record, const LabelRule* rule,
                                        const data::CustomerLabelProfile& profile,
                                        const LabelOptions& options) {
    const std::optional<LabelInFlight> label = inFlight_.find(record.id);
    if (!label)
        return true;
    if (!label->out) {
        if (!operator_.askYesNo(texts::labelStillWaiting.arg(label->materialNumber, label->job.printer)))
            return false;
        inFlight_.cancel(record.id);
        return true;
    }
    // Out: the scan's finish stamps it.
    if (!label->tagMissing())
        return false;
    if (!options.rfid || !rule || !rule->writesTag ||
        operator_.askYesNo(texts::tagNotWritten.arg(label->materialNumber)))
        return true;
    if (tags_.PrepareReader(profile))
        writeTag(record);
    return false;
}

void CopyPreparationEngine::writeTag(const CopyLabelRecord& record) {
    if (tags_.WriteTagVerified(record.materialenr, tagMinimumMs) == 0)
        inFlight_.tagWritten(record.id);
    else
        inFlight_.tagGivenUp(record.id);
}

} // namespace etiketpost::engine
