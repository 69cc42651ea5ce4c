#pragma once

#include "data/TextColumnLimits.h"
#include "spine/SpineColour.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <optional>

namespace etiketpost::spine {

// Gives a column of a job record (a record of plotryg) a value of its own, so that the save writes it.
void setJobColumn(QSqlRecord& job, const QString& column, const QVariant& value);

// The spine jobs of table plotryg, shared by every station, ordered by id (the order of adding). A
// changed job is saved when another job becomes current; the save rule runs before every save,
// whoever saves: the font size follows the thickness and the colour codes follow the colour name.
class SpineJobTable : public QSqlTableModel {
    Q_OBJECT
public:
    explicit SpineJobTable(const QSqlDatabase& db, QObject* parent = nullptr);

    // Opens the table on plotryg. Throws DatabaseError.
    void open();
    bool isOpen() const { return !tableName().isEmpty(); }
    // Saves what is changed, then reads every job again by id. Throws DatabaseError.
    void refresh();
    // Saves what is changed; a failed save keeps the changes and throws DatabaseError.
    void post();

    // The value of a column of the job in that row, as text (a changed value before it is saved).
    QString text(int row, const QString& column) const;
    // Sets columns of the job in that row and saves it. Throws DatabaseError.
    void saveJob(int row, const QList<std::pair<QString, QVariant>>& values);
    // Saves a new job at the end of the table and returns its row. A failed save leaves no trace of
    // it in the table and throws DatabaseError.
    int appendJob(const QSqlRecord& job);
    // A record of plotryg with every column empty, to fill for appendJob.
    QSqlRecord emptyJob() const;
    // Gives the job the colour and saves it. Throws DatabaseError.
    void giveColour(int row, const SpineColour& colour);
    // Removes the job from plotryg. Throws DatabaseError.
    void deleteJob(int row);
    // Removes every job of every station from plotryg, then reads the table again. Throws DatabaseError.
    void deleteAll();

    // The save rule: the font size of the job's thickness from plotskrift and the colour codes of its
    // colour name from plotfarver, when those tables know them. Throws DatabaseError.
    void tPlotRygBeforePost(QSqlRecord& job) const;

protected:
    // Every save of a job passes here: the rule first, then the statement. A rule that cannot read its
    // tables fails the save with the server's text.
    bool insertRowIntoTable(const QSqlRecord& values) override;
    bool updateRowInTable(int row, const QSqlRecord& values) override;

private:
    bool applySaveRule(QSqlRecord& job);
    // A text the order database cannot hold (a character outside Windows-1252, or too long for its
    // column) is refused with a StationError naming the job and the field, never stored bent.
    void refuseTextTheTableCannotHold(const QSqlRecord& job);
    // Saves the changes; on failure drops them when asked and throws the server's text.
    void submitOrThrow(bool dropChangesOnFailure);

    std::optional<data::TextColumnLimits> limits_; // read at the first save
};

} // namespace etiketpost::spine
