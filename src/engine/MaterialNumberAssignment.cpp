#include "engine/MaterialNumberAssignment.h"

#include "data/CopyStore.h"
#include "data/TextHelpers.h"

namespace etiketpost::engine {

namespace {

constexpr qint64 plentyOfNumbers = 1000;

} // namespace

MaterialNumberAssignment::MaterialNumberAssignment(data::TDM& dm, Operator& op, Station& station)
    : dm_(dm), operator_(op), station_(station) {}

MaterialNumberAssignment::Outcome MaterialNumberAssignment::AssignMaterialNumber(const QString& copyId,
                                                                                 const QString& scannedCode) {
    std::optional<data::StoredCopy> copy = data::CopyStore(dm_.connection()).copy(copyId);
    return AssignMaterialNumber(copy, scannedCode);
}

QString MaterialNumberAssignment::NumberCopy(const QString& copyId) {
    std::optional<data::StoredCopy> copy = data::CopyStore(dm_.connection()).copy(copyId);
    AssignMaterialNumber(copy, QString());
    return copy ? copy->materialenr : QString();
}

MaterialNumberAssignment::Outcome
MaterialNumberAssignment::AssignMaterialNumber(std::optional<data::StoredCopy>& copy,
                                               const QString& scannedCode) {
    if (!copy || !copy->hasOrder)
        return Outcome::NoOrderCopy;
    const QString storedNumber = copy->materialenr;
    const QString storedCode = copy->vksbarcode;

    const bool numbered = !data::TrimBlanks(storedNumber).isEmpty();
    if (numbered) {
        // Prepared before, or under this very goods-flow label and not finished: it keeps its number.
        if (scannedCode.isEmpty() || storedCode == scannedCode)
            return Outcome::AlreadyNumbered;
        if (!storedCode.isEmpty())
            return Outcome::ClaimedElsewhere;
    }

    QString number = storedNumber;
    if (!numbered) {
        const data::TakenNumber taken = dm_.TakeMaterialNumber(copy->orderCustomerNo);
        if (!taken.taken()) {
            operator_.showMessage(taken.message());
            return Outcome::NoNumber;
        }
        number = taken.number;
    }
    const QString code = scannedCode.isEmpty() ? storedCode : scannedCode;
    data::CopyStore store(dm_.connection());
    if (!store.claim(copy->id, number, code, storedNumber, storedCode)) {
        // Another station's number, as it now stands.
        copy->materialenr = store.materialNumber(copy->id);
        return Outcome::ClaimedElsewhere;
    }
    copy->materialenr = number;
    copy->vksbarcode = code;
    return numbered ? Outcome::AlreadyNumbered : Outcome::Assigned;
}

void MaterialNumberAssignment::StampPrepared(const QString& copyId) {
    data::CopyStore(dm_.connection()).stampPrepared(copyId);
}

void MaterialNumberAssignment::ShowRemainingNumbers() {
    const qint64 remaining = dm_.RemainingNumbers();
    station_.showRemainingNumbers(data::remainingNumbersText(remaining), remaining < plentyOfNumbers);
}

} // namespace etiketpost::engine
