/*
 * Adds a named Qt connection at first use and opens it through the server choice whenever it is
 * found closed.
 */
#include "data/OwnConnection.h"

namespace etiketpost::data {

OwnConnection::OwnConnection(const OrderDatabaseSettings& settings, const SilentServers& silent,
                             const QString& role)
    : settings_(settings), name_(uniqueConnectionName(role)), server_(silent) {}

OwnConnection::~OwnConnection() {
    if (!added_)
        return;
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase OwnConnection::connection() {
    if (!added_) {
        QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
        added_ = true;
    }
    // Passing false keeps Qt from opening it here, without the time-outs and session setup that
    // server_.open gives.
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.isOpen())
        server_.open(db, settings_);
    return db;
}

} // namespace etiketpost::data
