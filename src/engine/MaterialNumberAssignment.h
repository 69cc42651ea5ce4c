#pragma once

#include "Operator.h"
#include "Station.h"
#include "TDM.h"

#include <QString>

// Gives a copy its material number the first time it is prepared, and keeps the station's
// display of the numbers left in the shared series.
class MaterialNumberAssignment {
public:
    MaterialNumberAssignment(TDM& dm, Operator& op, Station& station);

    // True when the copy received a number in this call. A copy that already has one, or that has
    // no library order, is left as it is. The number, the prepared stamp and (when given) the
    // goods-flow code are stored in one update; a database error there reaches the caller, and
    // the number taken for it stays used.
    bool AssignMaterialNumber(const QString& copyId, const QString& scannedCode);
    // Shows how many numbers are left in the shared series, in red below a thousand.
    void ShowRemainingNumbers();

private:
    TDM& dm_;
    Operator& operator_;
    Station& station_;
};
