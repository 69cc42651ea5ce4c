/*
 * Builds the list of tables once and hands out the same one on every call. The columns of plotryg
 * come from spineJobColumn::all, so a change to that array carries over here, while the other
 * tables have their columns spelled out in the list itself.
 */
#include "data/StationTables.h"

#include "data/SpineJobColumns.h"

namespace etiketpost::data {

namespace {

// Keeps the array's order, so plotryg lists its columns from id to sortering.
QStringList spineJobColumnNames() {
    QStringList names;
    for (const QLatin1StringView column : spineJobColumn::all)
        names << column;
    return names;
}

} // namespace

const QList<StationTable>& stationTables() {
    // A function-local static is built at the first call, and only once even if threads call
    // together. The returned reference stays valid until the program's static objects are
    // destroyed, so callers need no copy.
    static const QList<StationTable> tables{
        {QStringLiteral("kunder"),
         {"kundenummer", "bibnavn", "ejerinfo_label", "labeltype", "rfid_bibnr", "bornekode", "lixlet"}},
        {QStringLiteral("biblioteksordre"), {"ordrenr", "kundenr"}},
        {QStringLiteral("biblioteksordrelinie"), {"ordrenr", "linie", "titel", "forfatter", "isbn", "faust"}},
        {QStringLiteral("eksemplar"),
         {"id", "ordrenr", "ordrelinie", "copynr", "materialenr", "filial", "afdeling", "opstilling",
          "delopstilling", "k50", "faust", "dk5", "XML", "klargjort", "vksbarcode", "salgsordrenr",
          "brugtkundenr", "brugtkundenavn", "brugtlabeltype"}},
        {QStringLiteral("titler"),
         {"faust", "isbn", "dk5", "bornekode", "forfatter", "titel1", "245g", "del_af_serie", "bilag",
          "lixlet", "dbfuge", "alt"}},
        {QStringLiteral("sekvensnr"), {"id", "name", "status", "naeste", "slut"}},
        {QStringLiteral("setup"), {"name", "setting"}},
        {QStringLiteral("bibilinier"), {"id", "isbn", "biblioteksordrenr", "biblioteksordrelinie"}},
        {QStringLiteral("vareflow"), {"barcode", "bibilinieid", "antal"}},
        {QStringLiteral("plotfarver"), {"id", "navn", "navkode", "grundfarve", "skriftfarve"}},
        {QStringLiteral("plotskrift"), {"tykkelse", "skrift"}},
        {QStringLiteral("plotryg"), spineJobColumnNames()},
    };
    return tables;
}

} // namespace etiketpost::data
