#pragma once

#include "data/CopyRows.h"
#include "data/TakenNumber.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

namespace etiketpost::engine {

// What one scan's numbering holds, for as long as the scan lives: the copies its numbering ahead claimed,
// the series that failed it (not asked again copy by copy), what it told the operator of them, and the
// shared series' numbers left as its last take read them. Nothing of it outlives the scan, so a count is
// never shown after a later scan.
struct ScanNumbering {
    // Why a series took no numbers in this scan, ahead or for a copy, by series.
    QHash<QString, data::TakenNumber> failedSeries;
    // Why copies got no number, as the operator was told it: each failure once per scan, however many
    // copies meet it.
    QSet<QString> told;
    // The copies the numbering ahead claimed, as they now stand, by id.
    QHash<QString, data::StoredCopy> numberedAhead;
    // The shared series' numbers left as the scan's last take read them.
    std::optional<qint64> numbersLeft;
    // A copy came as far as the display of the numbers left, which the scan's finish then shows.
    bool numbersLeftWanted = false;

    // The copy as the numbering ahead claimed it, once; nothing when it was not claimed ahead.
    std::optional<data::StoredCopy> takeNumberedAhead(const QString& copyId) {
        const auto found = numberedAhead.constFind(copyId);
        if (found == numberedAhead.constEnd())
            return std::nullopt;
        data::StoredCopy copy = *found;
        numberedAhead.erase(found);
        return copy;
    }
};

} // namespace etiketpost::engine
