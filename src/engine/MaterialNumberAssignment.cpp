#include "MaterialNumberAssignment.h"

#include "BoundQuery.h"
#include "TextHelpers.h"

#include <QSqlQuery>

namespace {

constexpr qint64 plentyOfNumbers = 1000;

} // namespace

MaterialNumberAssignment::MaterialNumberAssignment(TDM& dm, Operator& op, Station& station)
    : dm_(dm), operator_(op), station_(station) {}

bool MaterialNumberAssignment::AssignMaterialNumber(const QString& copyId, const QString& scannedCode) {
    QSqlQuery copy =
        runBound(dm_.connection(),
                 QStringLiteral("SELECT e.materialenr, o.kundenr FROM eksemplar e "
                                "JOIN biblioteksordre o ON o.ordrenr = e.ordrenr WHERE e.id = ?"),
                 {copyId});
    if (!copy.next())
        return false;
    if (!TrimBlanks(copy.value(0).toString()).isEmpty())
        return false;

    const QString number = dm_.TakeMaterialNumber(copy.value(1).toString());
    if (number.isEmpty()) {
        operator_.showMessage(
            QStringLiteral("Kan ikke tildele materialenummer. Måske ikke flere ledige numre ?"));
        return false;
    }
    if (scannedCode.isEmpty())
        runBound(dm_.connection(),
                 QStringLiteral("UPDATE eksemplar SET materialenr = ?, klargjort = NOW() WHERE id = ?"),
                 {number, copyId});
    else
        runBound(dm_.connection(),
                 QStringLiteral("UPDATE eksemplar SET materialenr = ?, klargjort = NOW(), vksbarcode = ? "
                                "WHERE id = ?"),
                 {number, scannedCode, copyId});
    return true;
}

void MaterialNumberAssignment::ShowRemainingNumbers() {
    const qint64 remaining = dm_.RemainingNumbers();
    station_.showRemainingNumbers(QString::number(remaining) + QStringLiteral(" numre tilbage"),
                                  remaining < plentyOfNumbers);
}
