#include "spine/SpineJobTable.h"

#include "data/BoundQuery.h"
#include "data/StationError.h"
#include "spine/SpineColourTable.h"

#include <QSqlError>
#include <QSqlField>

namespace etiketpost::spine {

void setJobColumn(QSqlRecord& job, const QString& column, const QVariant& value) {
    job.setValue(column, value);
    job.setGenerated(column, true);
}

SpineJobTable::SpineJobTable(const QSqlDatabase& db, QObject* parent) : QSqlTableModel(parent, db) {
    setObjectName(QStringLiteral("tPlotRyg"));
    setEditStrategy(OnRowChange);
}

void SpineJobTable::open() {
    setTable(QStringLiteral("plotryg"));
    setSort(fieldIndex(QStringLiteral("id")), Qt::AscendingOrder);
    if (!select())
        throw data::DatabaseError(lastError().text());
}

void SpineJobTable::refresh() {
    post();
    setSort(fieldIndex(QStringLiteral("id")), Qt::AscendingOrder);
    if (!select())
        throw data::DatabaseError(lastError().text());
}

void SpineJobTable::post() {
    if (isDirty())
        submitOrThrow(false);
}

void SpineJobTable::submitOrThrow(bool dropChangesOnFailure) {
    if (submitAll())
        return;
    const QString text = lastError().text();
    if (dropChangesOnFailure)
        revertAll();
    throw data::DatabaseError(text);
}

QString SpineJobTable::text(int row, const QString& column) const {
    return data(index(row, fieldIndex(column))).toString();
}

void SpineJobTable::saveJob(int row, const QList<std::pair<QString, QVariant>>& values) {
    post();
    for (const auto& [column, value] : values)
        setData(index(row, fieldIndex(column)), value);
    submitOrThrow(true);
}

QSqlRecord SpineJobTable::emptyJob() const {
    QSqlRecord job = record();
    // Columns nobody sets keep the table's defaults, and the id comes from the database.
    for (int column = 0; column < job.count(); ++column)
        job.setGenerated(column, false);
    return job;
}

int SpineJobTable::appendJob(const QSqlRecord& job) {
    post();
    const int row = rowCount();
    if (!insertRecord(row, job)) {
        const QString text = lastError().text();
        revertAll();
        throw data::DatabaseError(text);
    }
    return row;
}

void SpineJobTable::giveColour(int row, const SpineColour& colour) {
    saveJob(row, {{QStringLiteral("rygfarve"), colour.spineColour},
                  {QStringLiteral("skriftfarve"), colour.textColour},
                  {QStringLiteral("farvenavn"), colour.name}});
}

void SpineJobTable::deleteJob(int row) {
    revertRow(row);
    post();
    if (!removeRow(row)) {
        const QString text = lastError().text();
        revertAll();
        throw data::DatabaseError(text);
    }
    refresh();
}

void SpineJobTable::deleteAll() {
    // Every job goes, so a change not yet saved goes with it.
    revertAll();
    data::runBound(database(), QStringLiteral("DELETE FROM plotryg"));
    refresh();
}

void SpineJobTable::tPlotRygBeforePost(QSqlRecord& job) const {
    const QVariant fontSize =
        data::firstValue(database(), QStringLiteral("SELECT skrift FROM plotskrift WHERE tykkelse = ?"),
                         {job.value(QStringLiteral("tykkelse")).toString()});
    if (fontSize.isValid())
        setJobColumn(job, QStringLiteral("skriftstorelse"), fontSize.toString());

    const std::optional<SpineColour> colour =
        SpineColourTable(database()).colour(job.value(QStringLiteral("farvenavn")).toString());
    if (!colour)
        return;
    setJobColumn(job, QStringLiteral("rygfarve"), colour->spineColour);
    setJobColumn(job, QStringLiteral("skriftfarve"), colour->textColour);
}

bool SpineJobTable::applySaveRule(QSqlRecord& job) {
    // A text nobody filled is an empty text to the database, not NULL: the text columns take no NULL.
    for (int column = 0; column < job.count(); ++column) {
        const QVariant value = job.value(column);
        if (job.isGenerated(column) && value.typeId() == QMetaType::QString && value.toString().isNull())
            job.setValue(column, QString(""));
    }
    try {
        tPlotRygBeforePost(job);
        refuseTextTheTableCannotHold(job);
        return true;
    } catch (const data::StationError& error) {
        setLastError(QSqlError(error.text(), QString(), QSqlError::StatementError));
        return false;
    }
}

void SpineJobTable::refuseTextTheTableCannotHold(const QSqlRecord& job) {
    if (!limits_)
        limits_.emplace(database(), QStringLiteral("plotryg"));
    for (int column = 0; column < job.count(); ++column) {
        if (!job.isGenerated(column) || job.value(column).typeId() != QMetaType::QString)
            continue;
        const QString problem = limits_->problem(job.fieldName(column), job.value(column).toString());
        if (!problem.isEmpty())
            throw data::StationError(QStringLiteral("Linien med faust %1 kan ikke gemmes. %2")
                                         .arg(job.value(QStringLiteral("faust")).toString(), problem));
    }
}

bool SpineJobTable::insertRowIntoTable(const QSqlRecord& values) {
    QSqlRecord job(values);
    return applySaveRule(job) && QSqlTableModel::insertRowIntoTable(job);
}

bool SpineJobTable::updateRowInTable(int row, const QSqlRecord& values) {
    QSqlRecord job(values);
    return applySaveRule(job) && QSqlTableModel::updateRowInTable(row, job);
}

} // namespace etiketpost::spine
