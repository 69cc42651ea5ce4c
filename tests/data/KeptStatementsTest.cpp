/*
 * Runs statements with bound values against a test database and checks what is reused, what comes
 * back and how errors surface. The suite shares one database, while each test opens its own
 * connection named "kept", so statement counts and temporary tables start afresh. Reuse is judged
 * from the server's own session counters, not from anything the client reports. Connection loss is
 * provoked by killing the session from outside and reopening the same connection object.
 */
#include "QStringPrinting.h"
#include "TestOrderDatabase.h"
#include "data/BoundQuery.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StationError.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace etiketpost;

namespace {

class KeptStatements : public ::testing::Test {
protected:
    // Created once for the suite; tests that need tables of their own make them TEMPORARY, so they
    // vanish with the test's connection.
    static void SetUpTestSuite() { db_ = std::make_unique<TestOrderDatabase>(); }
    static void TearDownTestSuite() { db_.reset(); }

    void SetUp() override {
        connection_ = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("kept"));
        data::openOrderDatabase(connection_, db_->settings());
    }
    void TearDown() override {
        // The order matters: Qt expects no handle to a connection to remain when it is removed by
        // name, so the member is first overwritten with an empty one.
        connection_.close();
        connection_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("kept"));
    }

    // What the server counted of this connection's statement commands.
    qint64 count(const char* command) const {
        // Run directly with exec, without prepare, so that asking for the counters does not itself
        // raise the prepare and execute counts. A missing counter gives -1.
        QSqlQuery status(connection_);
        status.exec(QStringLiteral("SHOW SESSION STATUS LIKE '%1'").arg(QLatin1String(command)));
        return status.next() ? status.value(1).toLongLong() : -1;
    }
    // Reads on from the query's present position: after one next() on the rows 11, 12, 13 it
    // returns only 12 and 13.
    QList<int> numbers(QSqlQuery& query) const {
        QList<int> values;
        while (query.next())
            values << query.value(0).toInt();
        return values;
    }

    static std::unique_ptr<TestOrderDatabase> db_;
    QSqlDatabase connection_;
};

std::unique_ptr<TestOrderDatabase> KeptStatements::db_;

// The bound value shifts the rows, which tells two readers of the same text apart: 10 gives 11,
// 12, 13 and 20 gives 21, 22, 23.
const QString threeRows =
    QStringLiteral("SELECT n + ? FROM (SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3) t ORDER BY n");

TEST_F(KeptStatements, ARepeatedStatementIsPreparedOnceAndSentAloneAfterwards) {
    const qint64 prepared = count("Com_stmt_prepare");
    const qint64 executed = count("Com_stmt_execute");
    const qint64 reset = count("Com_stmt_reset");
    // The text stays the same and only the bound value changes, giving 0, 2, 4, 6, 8. One prepare
    // and five executes are expected; a reset between runs would be an extra command to the
    // server, so that count must not move.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(data::firstValue(connection_, QStringLiteral("SELECT ? * 2"), {i}).toInt(), i * 2);
    EXPECT_EQ(count("Com_stmt_prepare") - prepared, 1);
    EXPECT_EQ(count("Com_stmt_execute") - executed, 5);
    EXPECT_EQ(count("Com_stmt_reset") - reset, 0);
}

TEST_F(KeptStatements, AResultStillReadIsNotRunAgainUnderItsReader) {
    // Left standing on its first row, with two rows unread, so that running the same text again
    // would disturb it if both shared one statement.
    QSqlQuery first = data::runBound(connection_, threeRows, {10});
    ASSERT_TRUE(first.next());
    EXPECT_EQ(first.value(0).toInt(), 11);
    // The same text while the first is read: a second statement of its own.
    QSqlQuery second = data::runBound(connection_, threeRows, {20});
    EXPECT_EQ(numbers(second), (QList<int>{21, 22, 23}));
    QList<int> rest = numbers(first);
    EXPECT_EQ(rest, (QList<int>{12, 13}));
    // Read back from the start, as a table view does.
    ASSERT_TRUE(first.seek(0));
    // Going back after the last row works only if the result stays available in full, even though
    // another query with the same text has run in between.
    EXPECT_EQ(first.value(0).toInt(), 11);
    ASSERT_TRUE(first.last());
    EXPECT_EQ(first.value(0).toInt(), 13);
    EXPECT_EQ(first.size(), 3);
}

// Each kind of value the station binds and reads comes back as it went in, and as the same type the
// driver gave before.
TEST_F(KeptStatements, ValuesGoInAndComeBackAsTheyAre) {
    data::runFixed(connection_, QStringLiteral("CREATE TEMPORARY TABLE kinds (id INT AUTO_INCREMENT PRIMARY KEY, "
                                               "text VARCHAR(40), number BIGINT, day DATE, moment DATETIME, "
                                               "amount DECIMAL(10,2), bytes BLOB, flag TINYINT, ratio DOUBLE)"));
    const QDate day(2026, 12, 16);
    const QDateTime moment(day, QTime(10, 30, 15));
    // The explicit length keeps all three bytes: the first is zero, so a length taken from the
    // string's terminator would be 0. The last byte, 0xff, is not valid UTF-8 and would show up a
    // conversion to text.
    const QByteArray bytes("\x00\x01\xff", 3);
    // The number 9876543210 does not fit in 32 bits, and the name holds letters outside ASCII, so
    // truncation or a wrong character set would show when the row is read back.
    const QSqlQuery insert = data::runBound(
        connection_,
        QStringLiteral("INSERT INTO kinds (text, number, day, moment, amount, bytes, flag, ratio) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("Søren Ærø"), qint64(9876543210), day, moment, 12.5, bytes, true, 0.25});
    EXPECT_EQ(insert.numRowsAffected(), 1);
    EXPECT_EQ(insert.lastInsertId().toInt(), 1);
    // Leaves every other column except the id NULL, for the comparison of an empty text with a
    // missing one below.
    data::runBound(connection_, QStringLiteral("INSERT INTO kinds (text) VALUES (?)"), {QString("")});

    QSqlQuery row = data::runBound(connection_,
                                   QStringLiteral("SELECT text, number, day, amount, bytes, flag, ratio, moment "
                                                  "FROM kinds WHERE id = ?"),
                                   {1});
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0), QVariant(QStringLiteral("Søren Ærø")));
    EXPECT_EQ(row.value(1), QVariant(qlonglong(9876543210)));
    EXPECT_EQ(row.value(2), QVariant(day));
    // Compared as a double because only the amount is checked here, not the type in which a
    // DECIMAL arrives.
    EXPECT_EQ(row.value(3).toDouble(), 12.5);
    EXPECT_EQ(row.value(4), QVariant(bytes));
    // The flag went in as a bool but comes back as the integer 1, since the column is a TINYINT.
    EXPECT_EQ(row.value(5), QVariant(1));
    EXPECT_EQ(row.value(6), QVariant(0.25));
    // A date and time is stored as its universal time, as the driver has always sent it.
    const QDateTime universal = moment.toUTC();
    // The value read carries no time zone, so the expected one is built from the UTC date and time
    // alone. On a machine one hour ahead of UTC, 10:30:15 comes back as 09:30:15.
    EXPECT_EQ(row.value(7), QVariant(QDateTime(universal.date(), universal.time())));

    QSqlQuery empty = data::runBound(connection_, QStringLiteral("SELECT text, number, day FROM kinds WHERE id = ?"),
                                     {2});
    ASSERT_TRUE(empty.next());
    EXPECT_TRUE(empty.value(0).toString().isEmpty());
    // An empty string must stay distinct from NULL, and a NULL must still carry its column's type,
    // as the day does here.
    EXPECT_FALSE(empty.isNull(0));
    EXPECT_TRUE(empty.isNull(1));
    EXPECT_TRUE(empty.isNull(2));
    EXPECT_EQ(empty.value(2).typeId(), QMetaType::QDate);
}

TEST_F(KeptStatements, AConnectionOpenedAgainPreparesItsStatementsAfresh) {
    EXPECT_EQ(data::firstValue(connection_, QStringLiteral("SELECT ? + 1"), {1}).toInt(), 2);
    // A result still held when its connection closes lets go without harm.
    std::optional<QSqlQuery> held = data::runBound(connection_, threeRows, {0});
    // Closed while the result is still held; the optional lets the test destroy the result at
    // exactly this point, after the close and before the reopening.
    connection_.close();
    held.reset();
    // The new session knows none of the old one's prepared statements, so reusing a kept one would
    // fail here.
    data::openOrderDatabase(connection_, db_->settings());
    EXPECT_EQ(data::firstValue(connection_, QStringLiteral("SELECT ? + 1"), {2}).toInt(), 3);

    // Dropped by the server: the statement says the connection is lost and closes it; opened again, the
    // same text runs.
    const QString id = data::firstValue(connection_, QStringLiteral("SELECT CONNECTION_ID()")).toString();
    db_->sql(QStringLiteral("KILL CONNECTION %1").arg(id));
    try {
        // This text was already prepared in the killed session, so the loss has to be noticed
        // while running a kept statement.
        data::firstValue(connection_, QStringLiteral("SELECT ? + 1"), {3});
        // Reached only when nothing was thrown; it records the failure without throwing, so the
        // catch below does not swallow it.
        ADD_FAILURE() << "a statement on a killed connection succeeded";
    } catch (const data::DatabaseError& error) {
        EXPECT_TRUE(error.isConnectionLost()) << error.text().toStdString();
    }
    EXPECT_FALSE(connection_.isOpen());
    data::openOrderDatabase(connection_, db_->settings());
    EXPECT_EQ(data::firstValue(connection_, QStringLiteral("SELECT ? + 1"), {4}).toInt(), 5);
}

TEST_F(KeptStatements, TheServersRefusalIsToldWithItsTextAndNumber) {
    try {
        data::runBound(connection_, QStringLiteral("SELECT no_such_column FROM sekvensnr WHERE id = ?"), {1});
        ADD_FAILURE() << "an unknown column was accepted";
    } catch (const data::DatabaseError& error) {
        EXPECT_TRUE(error.text().contains(QStringLiteral("no_such_column"))) << error.text().toStdString();
        // 1054 is the server's code for an unknown column, and 1062 below its code for a duplicate
        // key.
        EXPECT_EQ(error.serverCode(), QStringLiteral("1054"));
    }
    try {
        data::runFixed(connection_, QStringLiteral("CREATE TEMPORARY TABLE once (id INT PRIMARY KEY)"));
        data::runBound(connection_, QStringLiteral("INSERT INTO once VALUES (?)"), {1});
        // The same text and value as the line before: the first insert succeeds and the kept
        // statement fails on its second run. The count of 1 at the end shows that the first row
        // survived and the connection still works.
        data::runBound(connection_, QStringLiteral("INSERT INTO once VALUES (?)"), {1});
        ADD_FAILURE() << "a duplicate key was accepted";
    } catch (const data::DatabaseError& error) {
        EXPECT_EQ(error.serverCode(), QStringLiteral("1062"));
    }
    // The connection serves on.
    EXPECT_EQ(data::firstValue(connection_, QStringLiteral("SELECT COUNT(*) FROM once WHERE id = ?"), {1}).toInt(), 1);
}

} // namespace
