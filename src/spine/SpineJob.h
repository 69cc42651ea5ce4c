#pragma once

#include <QString>

class QSqlRecord;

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
};

SpineJob spineJobFromRecord(const QSqlRecord& record);
