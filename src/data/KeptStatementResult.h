#pragma once

#include "data/KeptStatement.h"

#include <QSqlRecord>
#include <QSqlResult>

#include <mysql.h>

#include <vector>

namespace etiketpost::data {

// What a kept statement's run answered, read as any query's result: its rows (stored on the client,
// read in any order), the rows it changed and the id it inserted. It holds the statement until it goes.
class KeptStatementResult : public QSqlResult {
public:
    KeptStatementResult(const QSqlDriver* driver, KeptStatementHandle statement);
    ~KeptStatementResult() override;

protected:
    QVariant data(int column) override;
    bool isNull(int column) override;
    bool reset(const QString& query) override;
    bool fetch(int row) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QVariant lastInsertId() const override;
    QSqlRecord record() const override;

private:
    // How a column is read: into a number, a date or time, or as text or bytes of its own length.
    enum class Reading { Integer, Unsigned, Double, Time, Text, Bytes };
    struct Column {
        Reading reading;
        QMetaType type;
        QString name;
        long long integer = 0;
        double real = 0;
        MYSQL_TIME time{};
        unsigned long length = 0;
        my_bool isNull = 0;
        my_bool truncated = 0;
    };

    QVariant textOf(int column);

    KeptStatementHandle statement_;
    MYSQL_RES* meta_ = nullptr;
    std::vector<Column> columns_;
    std::vector<MYSQL_BIND> binds_;
    int rows_ = 0;
    int rowsAffected_ = 0;
    quint64 insertId_ = 0;
};

} // namespace etiketpost::data
