/*
 * Shows table plotryg as an editable model and guards its saves against other stations. An edit
 * enters through setData(), which keeps the job as read in readBeforeEdit_; the save then runs
 * through insertRowIntoTable() or updateRowInTable(), where applySaveRule() completes the record
 * before the statement. Those overrides are called by Qt and report failure by their return value
 * and lastError(), and submitOrThrow() turns that into an exception. A conflict travels the same
 * way through refusedSave_, after which the job is read again. Rows arrive in pages, so work over
 * the whole list calls lastRow() first.
 */
#include "spine/SpineJobTable.h"

#include "data/BoundQuery.h"
#include "data/PagedTableResult.h"
#include "data/SpineJobColumns.h"
#include "data/StationError.h"
#include "spine/OperatorTexts.h"
#include "spine/SpineColourTable.h"
#include "spine/SpineJobUpdate.h"

#include <QSqlError>
#include <QSqlField>
#include <QStringList>

namespace etiketpost::spine {

namespace column = data::spineJobColumn;

namespace {

QString refusedSaveText(const QString& faust, bool deleted) {
    if (deleted)
        return texts::editOfDeletedJob.arg(faust);
    return texts::editOfChangedJob.arg(faust);
}

} // namespace

// QSqlRecord::setValue() leaves the generated flag alone, and a column whose flag is off is left
// out of the statement. A record from emptyJob() has all flags off, so a plain setValue() on it
// would be lost.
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
    if (!select())
        throw data::DatabaseError(lastError().text());
}

void SpineJobTable::refresh() {
    // Must come before select(), which throws away edits not yet saved.
    post();
    if (!select())
        throw data::DatabaseError(lastError().text());
}

bool SpineJobTable::hasRow(int row) {
    while (row >= rowCount() && canFetchMore())
        fetchMore();
    // Reading can stop at the last job or at a page that failed, so a row not reached is checked
    // for an error before the answer is false.
    if (row >= rowCount())
        throwIfRowsFailed();
    return row < rowCount();
}

int SpineJobTable::lastRow() {
    while (canFetchMore())
        fetchMore();
    throwIfRowsFailed();
    return rowCount() - 1;
}

void SpineJobTable::throwIfRowsFailed() {
    const QSqlError error = query().lastError();
    if (error.isValid())
        throw data::DatabaseError(error.text(), error.nativeErrorCode());
}

void SpineJobTable::post() {
    if (isDirty())
        submitOrThrow(false);
}

void SpineJobTable::submitOrThrow(bool dropChangesOnFailure) {
    // A save submitted by the view may have left a refusal here; the row is still changed, so
    // submitAll() below tries it again and sets a fresh one.
    refusedSave_.reset();
    if (submitAll())
        return;
    // Taken now, because reading the job again can replace the last error.
    const QString text = lastError().text();
    if (refusedSave_)
        readRefusedJobAgain(text);
    if (dropChangesOnFailure)
        revertAll();
    throw data::DatabaseError(text);
}

void SpineJobTable::readRefusedJobAgain(const QString& text) {
    const RefusedSave refused = *refusedSave_;
    refusedSave_.reset();
    // The order matters: the edit is dropped first, then the kept record. If that record stayed,
    // the next edit of this job would be compared with the outdated values and refused again. A
    // deleted job needs the full select(), as selectRow() would leave an empty row in its place.
    revertAll();
    readBeforeEdit_.remove(refused.id);
    // A deleted job leaves the list; a changed one shows what the other station saved.
    if (!(refused.deleted ? select() : selectRow(refused.row)))
        throw data::DatabaseError(lastError().text());
    throw data::StationError(text);
}

bool SpineJobTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role == Qt::EditRole && index.isValid()) {
        // record() includes edits not yet saved, so it is taken before the base class stores the
        // new value, and just for the first edit. If a thickness goes from 10 to 12 and then to
        // 14, the kept record still says 10, which is what the stored job is compared with.
        const QSqlRecord shown = record(index.row());
        const int id = shown.value(column::id).toInt();
        if (!readBeforeEdit_.contains(id))
            readBeforeEdit_.insert(id, shown);
    }
    return QSqlTableModel::setData(index, value, role);
}

bool SpineJobTable::select() {
    readBeforeEdit_.clear();
    if (!QSqlTableModel::select())
        return false;
    // The first page is in; the rows after it are read as they are asked for.
    beginResetModel();
    // The query that read the first page is handed to the paged result, which replaces it as the
    // model's source; the new QSqlQuery owns that result.
    QSqlQueryModel::setQuery(QSqlQuery(new data::PagedTableResult(database(), tableName(), column::id, query())));
    endResetModel();
    return true;
}

QString SpineJobTable::selectStatement() const {
    // A job read again after its save has its id as the filter.
    if (!filter().isEmpty())
        return QSqlTableModel::selectStatement();
    return data::PagedTableResult::firstPageStatement(database(), tableName(), record(), column::id);
}

// An unknown column or a row not read yet gives an invalid index, and so an empty text.
QString SpineJobTable::text(int row, const QString& column) const {
    return data(index(row, fieldIndex(column))).toString();
}

void SpineJobTable::saveJob(int row, const QList<std::pair<QString, QVariant>>& values) {
    // Earlier edits are saved first, since a failure below reverts everything pending and would
    // take them along.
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
    // After every job read, or it would stand among them until the next reading.
    const int row = lastRow() + 1;
    // With OnRowChange the record is saved at once, through insertRowIntoTable(). A text refused
    // by the save rule therefore also ends here, as a DatabaseError.
    if (!insertRecord(row, job)) {
        const QString text = lastError().text();
        revertAll();
        throw data::DatabaseError(text);
    }
    return row;
}

// The name goes with the codes because the save rule looks the codes up by name: a name found in
// plotfarver overrides the codes given here, an unknown one leaves them.
void SpineJobTable::giveColour(int row, const SpineColour& colour) {
    saveJob(row, {{column::rygfarve, colour.spineColour},
                  {column::skriftfarve, colour.textColour},
                  {column::farvenavn, colour.name}});
}

void SpineJobTable::deleteJob(int row) {
    // Without this, post() would first save the edit of a job about to go, and a refusal of that
    // edit would stop the deletion.
    revertRow(row);
    post();
    if (!removeRow(row)) {
        const QString text = lastError().text();
        revertAll();
        throw data::DatabaseError(text);
    }
    // A removed row stays in the model as a blank one until the table is selected again.
    refresh();
}

QList<int> SpineJobTable::jobIds() {
    // Reads the remaining pages; otherwise the list would end at the rows fetched so far.
    const int last = lastRow();
    QList<int> ids;
    const int idColumn = fieldIndex(column::id);
    for (int row = 0; row <= last; ++row)
        ids << data(index(row, idColumn)).toInt();
    return ids;
}

int SpineJobTable::deleteJobs(const QList<int>& ids) {
    // The jobs go, so a change not yet saved goes with them.
    revertAll();
    // An empty list would give "IN ()", which is not valid SQL. Three ids give "IN (?,?,?)" with
    // the ids bound in the same order.
    if (!ids.isEmpty()) {
        QStringList placeholders;
        QVariantList values;
        for (int id : ids) {
            placeholders << QStringLiteral("?");
            values << id;
        }
        data::runBound(database(),
                       QStringLiteral("DELETE FROM plotryg WHERE id IN (%1)").arg(placeholders.join(u',')),
                       values);
    }
    refresh();
    // Asked of the server, because rowCount() covers just the pages read.
    return data::firstValue(database(), QStringLiteral("SELECT COUNT(*) FROM plotryg")).toInt();
}

// The record also holds the unchanged columns, so the lookups work whichever column was edited.
// Changing the colour name alone thus writes both colour codes too. A thickness or name the tables
// do not know leaves the job's own values.
void SpineJobTable::tPlotRygBeforePost(QSqlRecord& job) const {
    const QVariant fontSize =
        data::firstValue(database(), QStringLiteral("SELECT skrift FROM plotskrift WHERE tykkelse = ?"),
                         {job.value(column::tykkelse).toString()});
    if (fontSize.isValid())
        setJobColumn(job, column::skriftstorelse, fontSize.toString());

    const std::optional<SpineColour> colour =
        SpineColourTable(database()).colour(job.value(column::farvenavn).toString());
    if (!colour)
        return;
    setJobColumn(job, column::rygfarve, colour->spineColour);
    setJobColumn(job, column::skriftfarve, colour->textColour);
}

bool SpineJobTable::applySaveRule(QSqlRecord& job) {
    // A text nobody filled is an empty text to the database, not NULL: the text columns take no NULL.
    for (int column = 0; column < job.count(); ++column) {
        const QVariant value = job.value(column);
        if (job.isGenerated(column) && value.typeId() == QMetaType::QString && value.toString().isNull())
            job.setValue(column, QString(""));
    }
    try {
        // The rule runs before the length and character check, so that the values it fills in are
        // checked as well.
        tPlotRygBeforePost(job);
        refuseTextTheTableCannotHold(job);
        return true;
    } catch (const data::StationError& error) {
        // Qt's submitAll() is the caller and expects false with a last error, so the exception
        // ends here.
        setLastError(QSqlError(error.text(), QString(), QSqlError::StatementError));
        return false;
    }
}

void SpineJobTable::refuseTextTheTableCannotHold(const QSqlRecord& job) {
    // The column limits are read once and kept for later saves.
    if (!limits_)
        limits_.emplace(database(), QStringLiteral("plotryg"));
    for (int column = 0; column < job.count(); ++column) {
        if (!job.isGenerated(column) || job.value(column).typeId() != QMetaType::QString)
            continue;
        const QString problem = limits_->problem(job.fieldName(column), job.value(column).toString());
        if (!problem.isEmpty())
            throw data::StationError(texts::jobNotSaved.arg(job.value(column::faust).toString(), problem));
    }
}

bool SpineJobTable::insertRowIntoTable(const QSqlRecord& values) {
    // The rule changes the record, so it works on a copy; when it fails, no INSERT is sent.
    QSqlRecord job(values);
    return applySaveRule(job) && QSqlTableModel::insertRowIntoTable(job);
}

bool SpineJobTable::updateRowInTable(int row, const QSqlRecord& values) {
    QSqlRecord job(values);
    if (!applySaveRule(job))
        return false;
    // A job changed past setData (setRecord) is known by its id alone.
    const QSqlRecord readAsId = primaryValues(row);
    const int id = readAsId.value(column::id).toInt();
    try {
        // A refused save keeps the job as read until the job is read again: the view submits a row it
        // leaves before the window does, and the window's save must be refused just the same.
        const SpineJobUpdate update = updateJobAsRead(database(), readBeforeEdit_.value(id, readAsId), job);
        if (update == SpineJobUpdate::Saved) {
            // The next edit must start from the job as now stored, not from the record before this
            // save.
            readBeforeEdit_.remove(id);
            return true;
        }
        // Recorded instead of thrown, as Qt is the caller; submitOrThrow() finds it after
        // submitAll() has failed.
        refusedSave_ = RefusedSave{row, id, update == SpineJobUpdate::DeletedElsewhere};
        setLastError(QSqlError(refusedSaveText(job.value(column::faust).toString(), refusedSave_->deleted),
                               QString(), QSqlError::StatementError));
    } catch (const data::StationError& error) {
        setLastError(QSqlError(error.text(), QString(), QSqlError::StatementError));
    }
    return false;
}

} // namespace etiketpost::spine
