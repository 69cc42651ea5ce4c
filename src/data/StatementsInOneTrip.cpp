/*
 * Runs a list of statements and collects one StatementDone for each that succeeded. When the
 * connection accepts several statements in one text they are joined and the answers read back in
 * order; otherwise they go one at a time through QSqlQuery. Both ways stop at the first failure,
 * so the size of done is also the index of the statement that failed.
 */
#include "data/StatementsInOneTrip.h"

#include "data/MariaDbClient.h"
#include "data/OperatorTexts.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StatementWait.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <mysql.h>

namespace etiketpost::data {

namespace {

DatabaseError clientError(MYSQL* client) {
    const QString text = QString::fromUtf8(mysql_error(client)).trimmed();
    return DatabaseError(text.isEmpty() ? texts::orderDatabaseSilent : text, QString::number(mysql_errno(client)));
}

// A QSqlDatabase copy shares its connection, so closing the copy closes it for every holder; the
// copy is needed because db is const.
void closeWhenLost(const QSqlDatabase& db, const StatementsRun& run) {
    if (run.failure && run.failure->isConnectionLost())
        QSqlDatabase(db).close();
}

StatementsRun runOneByOne(const QSqlDatabase& db, const QStringList& statements) {
    StatementsRun run;
    for (const QString& statement : statements) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            const QSqlError error = query.lastError();
            const QString text = error.text().trimmed();
            run.failure.emplace(text.isEmpty() ? texts::orderDatabaseSilent : text, error.nativeErrorCode());
            break;
        }
        StatementDone done;
        // Qt gives -1 when the number of affected rows is unknown, which would become a huge
        // unsigned value without the max.
        if (!query.isSelect())
            done.rowsAffected = qulonglong(std::max(0, query.numRowsAffected()));
        else if (query.next())
            for (int column = 0; column < query.record().count(); ++column)
                done.firstRow << query.value(column).toString();
        run.done << done;
    }
    return run;
}

StatementsRun runAsOneText(MYSQL* client, const QStringList& statements) {
    StatementsRun run;
    // Each list entry must be exactly one statement, because the answers are counted against the
    // list afterwards.
    const QByteArray text = statements.join(QStringLiteral("; ")).toUtf8();
    // A failure here concerns the first statement; an error in a later one appears only when
    // mysql_next_result reaches it.
    if (mysql_real_query(client, text.constData(), text.size()) != 0) {
        run.failure = clientError(client);
        return run;
    }
    // Every answer is read, so that the connection is ready for its next statement.
    for (int next = 0; next == 0; next = mysql_next_result(client)) {
        StatementDone done;
        if (MYSQL_RES* rows = mysql_store_result(client)) {
            if (const MYSQL_ROW row = mysql_fetch_row(rows)) {
                // The lengths keep values with zero bytes whole, and a NULL column becomes a null
                // QString, so the columns keep their positions.
                const unsigned long* lengths = mysql_fetch_lengths(rows);
                for (unsigned column = 0; column < mysql_num_fields(rows); ++column)
                    done.firstRow << (row[column] ? QString::fromUtf8(row[column], qsizetype(lengths[column]))
                                                  : QString());
            }
            mysql_free_result(rows);
        } else {
            done.rowsAffected = mysql_affected_rows(client);
        }
        run.done << done;
    }
    // mysql_next_result ends the loop both after the last answer (-1) and on an error (above 0),
    // so the count tells them apart: if the second of three fails, done holds 1 and the client
    // still has that error.
    if (run.done.size() < statements.size())
        run.failure = clientError(client);
    return run;
}

} // namespace

StatementsRun runInOneTrip(const QSqlDatabase& db, const QStringList& statements) {
    const StatementWait waiting;
    MYSQL* client = mariaDbClient(db);
    const StatementsRun run = client && (client->client_flag & CLIENT_MULTI_STATEMENTS)
                                  ? runAsOneText(client, statements)
                                  : runOneByOne(db, statements);
    closeWhenLost(db, run);
    return run;
}

// The hex is of the UTF-8 bytes, which the _utf8mb4 prefix declares: "Aø" becomes _utf8mb4
// X'41C3B8'.
QString textLiteral(const QString& text) {
    return text.isEmpty() ? QStringLiteral("''")
                          : QStringLiteral("_utf8mb4 X'%1'").arg(QString::fromLatin1(text.toUtf8().toHex()));
}

} // namespace etiketpost::data
