#include "spine/SpineJobUpdate.h"

#include "data/BoundQuery.h"
#include "data/SpineJobColumns.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QStringList>

namespace etiketpost::spine {

namespace column = data::spineJobColumn;

namespace {

// The job stored as it was read, as a condition with its values bound.
struct StoredAsRead {
    QString condition;
    QVariantList values;
};

QString columnName(const QSqlDatabase& db, const QString& name) {
    return db.driver()->escapeIdentifier(name, QSqlDriver::FieldName);
}

// A NULL read stays NULL: the binding would take a null text for an empty one.
QVariant boundAsRead(const QVariant& value) {
    return value.isNull() ? QVariant() : value;
}

StoredAsRead storedAsRead(const QSqlDatabase& db, const QSqlRecord& readAs) {
    StoredAsRead stored;
    QStringList comparisons;
    for (int i = 0; i < readAs.count(); ++i) {
        const QString column = columnName(db, readAs.fieldName(i));
        // <=>, so that a column read as NULL must still be NULL. A text is compared as the bytes of its
        // characters, which neither folds case nor overlooks trailing blanks as the column's collation does.
        const bool isText = readAs.field(i).metaType().id() == QMetaType::QString;
        comparisons << (isText ? QStringLiteral("CAST(CONVERT(%1 USING utf8mb4) AS BINARY) <=> ?")
                               : QStringLiteral("%1 <=> ?"))
                           .arg(column);
        stored.values << boundAsRead(readAs.value(i));
    }
    stored.condition = comparisons.join(QStringLiteral(" AND "));
    return stored;
}

} // namespace

SpineJobUpdate updateJobAsRead(const QSqlDatabase& db, const QSqlRecord& readAs, const QSqlRecord& changes) {
    QStringList assignments;
    QVariantList values;
    for (int i = 0; i < changes.count(); ++i) {
        if (!changes.isGenerated(i))
            continue;
        assignments << QStringLiteral("%1 = ?").arg(columnName(db, changes.fieldName(i)));
        values << changes.value(i);
    }
    const StoredAsRead stored = storedAsRead(db, readAs);
    const QSqlQuery update = data::runBound(
        db, QStringLiteral("UPDATE plotryg SET %1 WHERE %2").arg(assignments.join(u','), stored.condition),
        values + stored.values);
    if (update.numRowsAffected() > 0)
        return SpineJobUpdate::Saved;

    // The server counts the rows it changed, not those it found: a save of the values already stored
    // changes none.
    const QVariant unchanged =
        data::firstValue(db, QStringLiteral("SELECT %1 FROM plotryg WHERE id = ?").arg(stored.condition),
                         stored.values + QVariantList{readAs.value(column::id)});
    if (!unchanged.isValid())
        return SpineJobUpdate::DeletedElsewhere;
    return unchanged.toBool() ? SpineJobUpdate::Saved : SpineJobUpdate::ChangedElsewhere;
}

} // namespace etiketpost::spine
