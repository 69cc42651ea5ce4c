#include "station/EarlierNumbers.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace etiketpost::station {

namespace {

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
    NumbersLeft(const QList<WorkNoteCopy>& copies, const QList<data::EarlierCopy>& earlier) {
        for (const WorkNoteCopy& copy : copies)
            if (!copy.materialNumber.isEmpty())
                given_.insert(copy.materialNumber);
        for (const data::EarlierCopy& copy : earlier)
            left_ << &copy;
        dropGiven();
    }

    const data::EarlierCopy* withDescription(const QStringList& description) const {
        const auto found = std::find_if(left_.begin(), left_.end(), [&](const data::EarlierCopy* copy) {
            return descriptionOf(*copy) == description;
        });
        return found == left_.end() ? nullptr : *found;
    }
    QList<const data::EarlierCopy*> withCopyNumber(const QString& copyNumber) const {
        QList<const data::EarlierCopy*> found;
        for (const data::EarlierCopy* copy : left_)
            if (copy->copynr == copyNumber)
                found << copy;
        return found;
    }
    void handOn(const data::EarlierCopy* earlier, WorkNoteCopy& copy) {
        copy.materialNumber = earlier->materialenr;
        given_.insert(copy.materialNumber);
        dropGiven();
    }

private:
    void dropGiven() {
        left_.removeIf([this](const data::EarlierCopy* copy) { return given_.contains(copy->materialenr); });
    }

    QSet<QString> given_;
    QList<const data::EarlierCopy*> left_;
};

} // namespace

void keepEarlierNumbers(QList<WorkNoteCopy>& copies, const QList<data::EarlierCopy>& earlier) {
    NumbersLeft left(copies, earlier);
    for (WorkNoteCopy& copy : copies)
        if (copy.materialNumber.isEmpty())
            if (const data::EarlierCopy* same = left.withDescription(descriptionOf(copy.erp)))
                left.handOn(same, copy);
    for (WorkNoteCopy& copy : copies) {
        const QString& copyNumber = copy.erp.materialNo;
        if (!copy.materialNumber.isEmpty() || copyNumber.isEmpty())
            continue;
        const QList<const data::EarlierCopy*> candidates = left.withCopyNumber(copyNumber);
        const auto unnumberedAlike =
            std::count_if(copies.begin(), copies.end(), [&](const WorkNoteCopy& other) {
                return other.materialNumber.isEmpty() && other.erp.materialNo == copyNumber;
            });
        if (candidates.size() == 1 && unnumberedAlike == 1)
            left.handOn(candidates.first(), copy);
    }
}

} // namespace etiketpost::station
