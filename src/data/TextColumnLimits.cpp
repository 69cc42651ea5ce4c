/*
 * Reads the lengths of a table's text columns once, when constructed, and later checks texts
 * against them without another query.
 */
#include "data/TextColumnLimits.h"

#include "data/BoundQuery.h"
#include "data/OperatorTexts.h"
#include "data/Windows1252.h"

namespace etiketpost::data {

TextColumnLimits::TextColumnLimits(const QSqlDatabase& db, const QString& table) {
    // The names go in as lower case, matching the look-up in problem(), so the case a caller
    // writes a column in does not matter.
    QSqlQuery columns =
        runBound(db,
                 QStringLiteral("SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH FROM "
                                "information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                "AND TABLE_NAME = ? AND CHARACTER_MAXIMUM_LENGTH IS NOT NULL"),
                 {table});
    while (columns.next())
        longest_.insert(columns.value(0).toString().toLower(), columns.value(1).toLongLong());
}

QString TextColumnLimits::problem(const QString& column, const QString& text) const {
    const QString character = firstCharacterOutsideWindows1252(text);
    if (!character.isEmpty())
        return texts::columnCannotHoldCharacter.arg(column, character);
    // A column that was not read gives -1 and has no length limit. Every character that passed the
    // check above is one UTF-16 unit, so size() counts characters.
    const qint64 longest = longest_.value(column.toLower(), -1);
    if (longest >= 0 && text.size() > longest)
        return texts::columnTooShort.arg(column, QString::number(text.size()), QString::number(longest));
    return {};
}

} // namespace etiketpost::data
