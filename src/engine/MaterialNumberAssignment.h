#pragma once

#include "data/CopyRows.h"
#include "data/TDM.h"
#include "engine/Operator.h"
#include "engine/Station.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace etiketpost::engine {

// Gives a copy its material number the first time it is prepared, stamps it as prepared once its
// label is out, and keeps the station's display of the numbers left in the shared series.
class MaterialNumberAssignment {
public:
    enum class Outcome {
        Assigned,         // the copy received a number in this call
        AlreadyNumbered,  // the copy keeps the number it has
        NoOrderCopy,      // no copy with a library order: never numbered here
        NoNumber,         // no number could be taken; the operator has been told why
        ClaimedElsewhere, // another station claimed the copy first: it is that station's to label
    };

    MaterialNumberAssignment(data::TDM& dm, Operator& op, Station& station);

    // Takes a number for a copy of a library order that has none and claims the copy with it: number
    // and (when given) goods-flow code are stored only while the copy still has neither, checked by
    // the rows the update changed, so that two stations never label one copy. A number taken for a
    // copy another station claimed meanwhile is left unused. A copy that has its number but no
    // goods-flow code is claimed for the code the same way. The prepared stamp waits for the label
    // (StampPrepared). The copy as read (nothing when there is none) is given its number and code as
    // they stand afterwards. A database error reaches the caller.
    Outcome AssignMaterialNumber(std::optional<data::StoredCopy>& copy, const QString& scannedCode);
    // The same for the copy with that id, read first.
    Outcome AssignMaterialNumber(const QString& copyId, const QString& scannedCode);
    // Numbers ahead the copies of one scan that have a library order and no number yet, and claims them for
    // the scanned goods-flow code: their numbers in one take of the series (a customer's copies together),
    // the copies in one claim. What cannot be done ahead (a series without room for them all, a copy
    // another station changed first, a server that does not answer) is left to each copy's own
    // AssignMaterialNumber, which then reads the copy as it stands. A series the station could not lock,
    // or that refused, is not asked again copy by copy while the scan lasts (OneScan): each copy
    // is told why it got no number.
    // The copies are as read just now, under the scan's turn on the code.
    void NumberAhead(const QList<data::StoredCopy>& copies, const QString& scannedCode);
    // The copy as it stands after the scan's numbering ahead claimed it, once, so that its preparation
    // need not read it again; nothing when it was not claimed ahead (or was asked for before).
    std::optional<data::StoredCopy> takeNumberedAhead(const QString& copyId);
    // Numbers the copy without a label and returns the number it holds afterwards (empty when there
    // is no such copy).
    QString NumberCopy(const QString& copyId);
    // The copies count as prepared from now on: the server's time in klargjort, in one statement, except
    // a copy stamped before or without a library order. Called once their labels are out.
    void StampPrepared(const QStringList& copyIds);

    // Shows how many numbers are left in the shared series, in red below a thousand: as the station's last
    // take read them, when it read them since they were last shown, else as the server counts them now.
    void ShowRemainingNumbers();

    // While one lives (a scan of several copies): the numbers left are asked of the server and shown once,
    // when it ends, not after each copy; a series that failed the scan's numbering ahead stays failed; and
    // what the numbering ahead claimed is handed to the copies' preparation. All of it ends with the scan.
    class OneScan {
    public:
        explicit OneScan(MaterialNumberAssignment& numbers);
        ~OneScan();
        OneScan(const OneScan&) = delete;
        OneScan& operator=(const OneScan&) = delete;

    private:
        MaterialNumberAssignment& numbers_;
        bool outermost_;
    };

private:
    // Stores number and code on the copy while it still holds what was read; false when another station
    // changed it first.
    bool claim(const data::StoredCopy& copy, const QString& number, const QString& code);
    void keepNumbersLeft(std::optional<qint64> left);

    data::TDM& dm_;
    Operator& operator_;
    Station& station_;
    bool inScan_ = false;
    bool showingWanted_ = false;
    // The shared series' numbers left as the last take read them, until they are shown.
    std::optional<qint64> numbersLeft_;
    // Why the scan's numbering ahead took no numbers, by series, where the series itself failed.
    QHash<QString, data::TakenNumber> failedAhead_;
    // The copies the scan's numbering ahead claimed, as they now stand, by id.
    QHash<QString, data::StoredCopy> numberedAhead_;
};

} // namespace etiketpost::engine
