#include "SpineJob.h"

#include <QSqlRecord>
#include <QVariant>

bool SpineJob::missesPlotterFields() const {
    for (const QString* field : {&tykkelse, &hojde, &skriftfarve, &skriftstorelse, &rygfarve, &rygtekst})
        if (field->isEmpty())
            return true;
    return false;
}

SpineJob spineJobFromRecord(const QSqlRecord& record) {
    const auto text = [&record](const char* name) {
        return record.value(QString::fromLatin1(name)).toString();
    };
    SpineJob job;
    job.id = record.value(QStringLiteral("id")).toInt();
    job.antal = record.value(QStringLiteral("antal")).toInt();
    job.faust = text("faust");
    job.rygfarve = text("rygfarve");
    job.skriftfarve = text("skriftfarve");
    job.hojde = text("hojde");
    job.tykkelse = text("tykkelse");
    job.skriftstorelse = text("skriftstorelse");
    job.signatur = text("signatur");
    job.forfatter = text("forfatter");
    job.rygtekst = text("rygtekst");
    job.labeltekst = text("labeltekst");
    job.sortering = text("sortering");
    return job;
}
