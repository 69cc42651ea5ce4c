#pragma once

#include "data/CustomerLabelProfile.h"
#include "data/ScanReads.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <optional>

namespace etiketpost::data {

// Reads the customer table (kunder): what the station needs of a customer to label its copies. Errors
// throw DatabaseError with the server's text. Given a scan, it reads a customer's label settings once in it.
class CustomerStore {
public:
    explicit CustomerStore(const QSqlDatabase& db, ScanReads* scan = nullptr) : db_(db), scan_(scan) {}

    // The customer's label settings; empty values throughout for a customer without a row.
    CustomerLabelProfile labelProfile(const QString& kundenr) const;
    // The customer's label type, or nothing when the customer is unknown or has none.
    std::optional<QString> labelType(const QString& kundenr) const;

    // The label settings' columns as the table `alias` names them, for a statement that reads them along
    // with other rows; labelProfileFrom reads them back from the column `first` on.
    static QString labelProfileColumns(const QString& alias);
    static CustomerLabelProfile labelProfileFrom(const QSqlQuery& row, int first);

private:
    QSqlDatabase db_;
    ScanReads* scan_;
};

} // namespace etiketpost::data
