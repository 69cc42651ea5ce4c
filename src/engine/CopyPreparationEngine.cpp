#include "engine/CopyPreparationEngine.h"

#include "data/Clock.h"
#include "data/CopyStore.h"
#include "data/TDM.h"
#include "engine/ClassificationReminders.h"
#include "engine/CopyLabelReading.h"
#include "engine/EffectiveLabelType.h"
#include "engine/LabelContent.h"
#include "engine/LabelRules.h"
#include "engine/Operator.h"
#include "labels/LabelPrintTarget.h"
#include "labels/LabelReports.h"

namespace etiketpost::engine {

namespace {

constexpr int tagMinimumMs = 2000;

} // namespace

CopyPreparationEngine::CopyPreparationEngine(data::TDM& dm, Operator& op, Station& station,
                                             const data::Clock& clock, rfid::ReaderPlugin& reader,
                                             labels::LabelReports& reports,
                                             labels::LabelPrintTarget& printTarget)
    : dm_(dm), operator_(op), station_(station), clock_(clock), reports_(reports), printTarget_(printTarget),
      numbers_(dm, op, station), tags_(reader, op, station, clock) {}

PreparedCopy CopyPreparationEngine::PrepareCopy(const QString& copyId, const QString& scannedCode,
                                                bool useCustomerTitleInfo, const QString& customerNo) {
    std::optional<data::StoredCopy> copy = data::CopyStore(dm_.connection()).copy(copyId);
    // No label without a number, and none for a copy that another station is labelling.
    const MaterialNumberAssignment::Outcome numbered = numbers_.AssignMaterialNumber(copy, scannedCode);
    PreparedCopy prepared{copyId, copy ? copy->materialenr : QString()};
    if (!copy || numbered == MaterialNumberAssignment::Outcome::NoNumber ||
        numbered == MaterialNumberAssignment::Outcome::ClaimedElsewhere)
        return prepared;
    const std::optional<CopyLabelRecord> record = copyLabelRecord(*copy, customerNo);
    if (!record)
        return prepared;
    const CustomerLabelProfile profile = readCustomerLabelProfile(dm_.connection(), record->kundenr);
    const LabelOptions options = station_.labelOptions();
    const QString type = effectiveLabelType(profile.labeltype, options);
    if (type.isEmpty()) {
        operator_.showMessage(QStringLiteral("Der er ikke angivet på denne kunde. Kundenummer: ") +
                              record->kundenr);
        return prepared;
    }
    if (options.rfid && !tags_.PrepareReader(profile))
        return prepared;
    prepared.labelled = PrintCopyLabel(type, *record, profile, options, useCustomerTitleInfo);
    if (!prepared.labelled)
        operator_.showMessage(QStringLiteral("Ukendt labeltype: ") + type);
    numbers_.ShowRemainingNumbers();
    return prepared;
}

bool CopyPreparationEngine::PrintCopyLabel(const QString& type, const CopyLabelRecord& record,
                                           const CustomerLabelProfile& profile, const LabelOptions& options,
                                           bool useCustomerTitleInfo) {
    const LabelRule* rule = findLabelRule(type);
    LabelContent content(dm_, station_, type, record, profile, options, clock_.now().date(),
                         useCustomerTitleInfo);
    if (rule) {
        labels::LabelLayout& layout = reports_.layout(QString::fromLatin1(rule->layout));
        rule->fill(layout, content);
        printTarget_.print(layout);
        // The label is out: only now does the copy count as prepared.
        numbers_.StampPrepared(record.id);
        if (rule->writesTag)
            tags_.WriteTagVerified(record.materialenr, tagMinimumMs);
    }
    runClassificationReminders(content, operator_, station_);
    return rule != nullptr;
}

} // namespace etiketpost::engine
