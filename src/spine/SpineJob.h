#pragma once

#include <QString>

class QSqlRecord;

namespace etiketpost::spine {

// The most copies of one job that "Print/Plot" sends and prints in one run; a larger "Antal" is a
// typing error, and would fill the plotter file and the printer queue with it.
inline constexpr int maxSpineJobCopies = 999;

// One spine job (a row of plotryg) as the plotter file and the spine label read it: the columns'
// texts as the order database gives them, an empty text for NULL.
struct SpineJob {
    int id = 0;
    int antal = 0;
    QString faust;
    QString rygfarve;
    QString skriftfarve;
    QString hojde;
    QString tykkelse;
    QString skriftstorelse;
    QString signatur;
    QString forfatter;
    QString rygtekst;
    QString labeltekst;
    QString sortering;

    // True when the plotter cannot take the job: a size, a colour or the spine text is missing.
    bool missesPlotterFields() const;
    // The first column going into the plotter record whose text holds a ";" (which ends a field), a
    // CR or LF (which end the line) or a NUL; empty when there is none.
    QString columnBreakingPlotterRecord() const;
};

SpineJob spineJobFromRecord(const QSqlRecord& record);

} // namespace etiketpost::spine
