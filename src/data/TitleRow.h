#pragma once

#include <QString>

namespace etiketpost::data {

// One row of the title table (titler) as the station reads it; an empty text for NULL. A title that is
// not there reads as a row whose texts are all empty.
struct TitleRow {
    QString faust;
    QString dk5;
    QString bornekode;
    QString forfatter;
    QString titel1;
    QString volumePart; // column 245g
    QString delAfSerie;
    QString bilag;
    QString lixlet;
    QString dbfuge;
};

} // namespace etiketpost::data
