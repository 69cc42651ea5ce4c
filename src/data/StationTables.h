#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace etiketpost::data {

// A table of the order database with the columns the station reads or writes in it.
struct StationTable {
    QString name;
    QStringList columns;
};

// Every table and column the station uses, as db/schema.sql creates them.
const QList<StationTable>& stationTables();

} // namespace etiketpost::data
