#pragma once

#include "data/TextColumnLimits.h"
#include "spine/SpineColour.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <optional>

namespace etiketpost::spine {

// Gives a column of a job record (a record of plotryg) a value of its own, so that the save writes it.
void setJobColumn(QSqlRecord& job, const QString& column, const QVariant& value);

// The spine jobs of table plotryg, shared by every station, ordered by id (the order of adding). The
// jobs are read from the server a page at a time as rows are asked for (a grid asks as it is
// scrolled), so that a table of many jobs opens at once; rowCount() is the number read so far. A
// changed job is saved when another job becomes current; the save rule runs before every save,
// whoever saves: the font size follows the thickness and the colour codes follow the colour name.
// A save writes only over the job as this station read it: a job that another station changed or
// deleted meanwhile keeps what that station saved, and the edit made here is refused with a message.
class SpineJobTable : public QSqlTableModel {
    Q_OBJECT
public:
    explicit SpineJobTable(const QSqlDatabase& db, QObject* parent = nullptr);

    // Opens the table on plotryg. Throws DatabaseError.
    void open();
    bool isOpen() const { return !tableName().isEmpty(); }
    // Saves what is changed, then reads the jobs again from the first. Throws DatabaseError.
    void refresh();
    // Whether there is a job in that row, reading further jobs from the server as far as needed.
    // Throws DatabaseError when the server does not give them.
    bool hasRow(int row);
    // Reads every job not yet read and returns the last one's row, or -1 without jobs. Throws
    // DatabaseError when the server does not give them.
    int lastRow();
    // Saves what is changed; a failed save keeps the changes and throws DatabaseError. An edit of a job
    // that another station changed or deleted since it was read here is dropped instead: the job is
    // read again (a deleted one leaves the table) and a StationError says what happened to it.
    void post();

    // The value of a column of the job in that row, as text (a changed value before it is saved).
    QString text(int row, const QString& column) const;
    // Sets columns of the job in that row and saves it. Throws DatabaseError.
    void saveJob(int row, const QList<std::pair<QString, QVariant>>& values);
    // Saves a new job after the last job and returns its row. A failed save leaves no trace of
    // it in the table and throws DatabaseError.
    int appendJob(const QSqlRecord& job);
    // A record of plotryg with every column empty, to fill for appendJob.
    QSqlRecord emptyJob() const;
    // Gives the job the colour and saves it. Throws DatabaseError.
    void giveColour(int row, const SpineColour& colour);
    // Removes the job from plotryg. Throws DatabaseError.
    void deleteJob(int row);
    // The ids of the jobs the table shows, every row read from the database.
    QList<int> jobIds();
    // Removes the jobs with these ids from plotryg, drops what is not saved and reads the table again;
    // returns how many jobs plotryg still holds. Throws DatabaseError.
    int deleteJobs(const QList<int>& ids);

    // The save rule: the font size of the job's thickness from plotskrift and the colour codes of its
    // colour name from plotfarver, when those tables know them. Throws DatabaseError.
    void tPlotRygBeforePost(QSqlRecord& job) const;

    // Every edit passes here: the first edit of a job keeps the job as it was read, for its save.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Drops what is not saved and reads the jobs again from the first page; each is then the job as read.
    bool select() override;

protected:
    // The first page of jobs, or with a filter the filtered jobs.
    QString selectStatement() const override;
    // Every save of a job passes here: the rule first, then the statement. A rule that cannot read its
    // tables fails the save with the server's text.
    bool insertRowIntoTable(const QSqlRecord& values) override;
    bool updateRowInTable(int row, const QSqlRecord& values) override;

private:
    // A page the server did not give, as the rows' error.
    void throwIfRowsFailed();
    bool applySaveRule(QSqlRecord& job);
    // A text the order database cannot hold (a character outside Windows-1252, or too long for its
    // column) is refused with a StationError naming the job and the field, never stored bent.
    void refuseTextTheTableCannotHold(const QSqlRecord& job);
    // Saves the changes; on failure drops them when asked and throws the server's text. A job another
    // station changed or deleted is read again, whatever was asked.
    void submitOrThrow(bool dropChangesOnFailure);
    // The job of a refused save, read again as it is stored now; throws what happened to it.
    [[noreturn]] void readRefusedJobAgain(const QString& text);

    // A save refused because another station changed or deleted the job first.
    struct RefusedSave {
        int row = -1;
        int id = 0;
        bool deleted = false;
    };

    std::optional<data::TextColumnLimits> limits_; // read at the first save
    QHash<int, QSqlRecord> readBeforeEdit_;        // by job id: the job as read, while it has an edit
    std::optional<RefusedSave> refusedSave_;
};

} // namespace etiketpost::spine
