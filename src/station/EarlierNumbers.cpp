/*
 * Gives copies without a material number the number of an earlier copy, in two passes over a
 * shrinking pool of earlier copies. The first pass compares whole descriptions, the second the
 * copy number alone, so a looser match can't take a number that an exact match has a claim to.
 * Each number handed on leaves the pool at once. Copies that find no match are left with an empty
 * number.
 */
#include "station/EarlierNumbers.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace etiketpost::station {

namespace {

// Both overloads must list the same fields in the same order, since the lists are compared
// position by position: materialNo against copynr first, delopstilling against the fourth
// collection code last.
QStringList descriptionOf(const erp::WorkNoteCopyRow& row) {
    return {row.materialNo,       row.sellToCustomerNo, row.faust,           row.collectionCode10,
            row.collectionCode20, row.collectionCode30, row.collectionCode40};
}

QStringList descriptionOf(const data::EarlierCopy& copy) {
    return {copy.copynr,
            copy.brugtkundenr,
            copy.faust,
            copy.location.filial,
            copy.location.afdeling,
            copy.location.opstilling,
            copy.location.delopstilling};
}

// The earlier copies whose numbers are still to be had, in the work note's order.
class NumbersLeft {
public:
    // Keeps pointers into the caller's list of earlier copies, which must therefore outlive this
    // object and stay unchanged.
    NumbersLeft(const QList<WorkNoteCopy>& copies, const QList<data::EarlierCopy>& earlier) {
        QSet<QString> barCodes;
        for (const WorkNoteCopy& copy : copies)
            if (!copy.materialNumber.isEmpty())
                barCodes.insert(copy.materialNumber);
        for (const data::EarlierCopy& copy : earlier)
            if (!barCodes.contains(copy.materialenr))
                left_.append({&copy, descriptionOf(copy)});
    }

    // Gives the first match in list order, or null when none is left.
    const data::EarlierCopy* withDescription(const QStringList& description) const {
        const auto found = std::find_if(left_.begin(), left_.end(),
                                        [&](const Left& left) { return left.description == description; });
        return found == left_.end() ? nullptr : found->copy;
    }
    QList<const data::EarlierCopy*> withCopyNumber(const QString& copyNumber) const {
        QList<const data::EarlierCopy*> found;
        for (const Left& left : left_)
            if (left.copy->copynr == copyNumber)
                found << left.copy;
        return found;
    }
    void handOn(const data::EarlierCopy* earlier, WorkNoteCopy& copy) {
        copy.materialNumber = earlier->materialenr;
        // Removes by number, not by entry: if two earlier copies both hold number A, handing A on
        // drops both.
        left_.removeIf([&copy](const Left& left) { return left.copy->materialenr == copy.materialNumber; });
    }

private:
    struct Left {
        const data::EarlierCopy* copy;
        QStringList description;
    };

    QList<Left> left_;
};

} // namespace

void keepEarlierNumbers(QList<WorkNoteCopy>& copies, const QList<data::EarlierCopy>& earlier) {
    NumbersLeft left(copies, earlier);
    // The copy as the ERP described it before; copies described alike first with first.
    for (WorkNoteCopy& copy : copies)
        if (copy.materialNumber.isEmpty())
            if (const data::EarlierCopy* same = left.withDescription(descriptionOf(copy.erp)))
                left.handOn(same, copy);
    // A copy the ERP has changed since, by a copy number that names one copy on either side.
    for (WorkNoteCopy& copy : copies) {
        const QString& copyNumber = copy.erp.materialNo;
        // Without this an empty copy number would match every earlier copy that has none.
        if (!copy.materialNumber.isEmpty() || copyNumber.isEmpty())
            continue;
        const QList<const data::EarlierCopy*> candidates = left.withCopyNumber(copyNumber);
        // The count includes the copy itself, so 1 means no rival. Two unnumbered copies with copy
        // number 7 give 2, and neither takes the number of an earlier copy 7.
        const auto unnumberedAlike =
            std::count_if(copies.begin(), copies.end(), [&](const WorkNoteCopy& other) {
                return other.materialNumber.isEmpty() && other.erp.materialNo == copyNumber;
            });
        if (candidates.size() == 1 && unnumberedAlike == 1)
            left.handOn(candidates.first(), copy);
    }
}

} // namespace etiketpost::station
