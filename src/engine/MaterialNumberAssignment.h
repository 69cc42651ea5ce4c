#pragma once

#include "data/CopyRows.h"
#include "data/TDM.h"
#include "engine/Operator.h"
#include "engine/ScanNumbering.h"
#include "engine/Station.h"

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
    // they stand afterwards. A series that failed in the scan (ahead or for an earlier copy) is not asked
    // again, the operator reads each such failure once per scan, and the numbers left that a take read are
    // kept for the scan. A database error reaches the caller.
    Outcome AssignMaterialNumber(std::optional<data::StoredCopy>& copy, const QString& scannedCode,
                                 ScanNumbering& scan);
    // The same for the copy with that id, read first, on its own.
    Outcome AssignMaterialNumber(const QString& copyId, const QString& scannedCode);
    // Numbers ahead the copies of one scan that have a library order and no number yet, and claims them for
    // the scanned goods-flow code: their numbers in one take of the series (a customer's copies together),
    // the copies in one claim. What cannot be done ahead (a series without room for them all, a copy
    // another station changed first, a server that does not answer) is left to each copy's own
    // AssignMaterialNumber, which then reads the copy as it stands. A series the station could not lock,
    // or that refused, is not asked again copy by copy in the scan: the first copy that meets it
    // tells why it got no number. What was claimed is handed to the copies' preparation through the scan.
    // The copies are as read just now, under the scan's turn on the code.
    void NumberAhead(const QList<data::StoredCopy>& copies, const QString& scannedCode, ScanNumbering& scan);
    // Numbers the copy without a label and returns the number it holds afterwards (empty when there
    // is no such copy). The numbers left are not shown.
    QString NumberCopy(const QString& copyId);
    // The copies count as prepared from now on: the server's time in klargjort, in one statement, except
    // a copy stamped before or without a library order. Called once their labels are out.
    void StampPrepared(const QStringList& copyIds);

    // Shows how many numbers are left in the shared series, in red below a thousand: as the scan's last
    // take read them, when it took any, else as the server counts them now.
    void ShowRemainingNumbers(const ScanNumbering& scan);

private:
    // Stores number and code on the copy while it still holds what was read; false when another station
    // changed it first.
    bool claim(const data::StoredCopy& copy, const QString& number, const QString& code);

    data::TDM& dm_;
    Operator& operator_;
    Station& station_;
};

} // namespace etiketpost::engine
