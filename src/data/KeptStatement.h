#pragma once

#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <memory>

struct st_mysql;
struct st_mysql_stmt;

namespace etiketpost::data {

// One statement prepared on one client connection of the order database (MariaDB/MySQL), run as
// often as needed without preparing again: each run is a single round trip to the server. It is held
// by whoever reads its result; a statement that is held is not run again until its reader lets go.
class KeptStatement {
public:
    // Prepares the statement on the connection; a failure leaves isPrepared() false and error() set.
    KeptStatement(st_mysql* client, const QString& statement);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    bool isPrepared() const { return prepared_; }
    // False once its connection was closed (the client's handle may be reused by a new connection).
    bool belongsTo(st_mysql* client) const;
    // Runs it with these values bound by position, its rows (if any) stored on the client. False and
    // error() set when the server or the client refuses.
    bool run(const QVariantList& values);
    const QSqlError& error() const { return error_; }
    st_mysql_stmt* handle() const { return stmt_; }
    QString text() const { return text_; }

    quint64 lastUse = 0;

private:
    void fail(const QString& what);

    st_mysql_stmt* stmt_;
    QString text_;
    bool prepared_ = false;
    QSqlError error_;
};

using KeptStatementHandle = std::shared_ptr<KeptStatement>;

} // namespace etiketpost::data
