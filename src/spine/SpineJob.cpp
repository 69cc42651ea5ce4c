#include "spine/SpineJob.h"

#include <QSqlRecord>
#include <QVariant>
#include <algorithm>
#include <utility>

namespace etiketpost::spine {

namespace {

// ";" ends a field of the record and CR or LF its line; a NUL ends the text for many a reader.
bool breaksPlotterRecord(QChar character) {
    return character == u';' || character == u'\r' || character == u'\n' || character == u'\0';
}

} // namespace

bool SpineJob::missesPlotterFields() const {
    for (const QString* field : {&tykkelse, &hojde, &skriftfarve, &skriftstorelse, &rygfarve, &rygtekst})
        if (field->isEmpty())
            return true;
    return false;
}

QString SpineJob::columnBreakingPlotterRecord() const {
    const std::pair<const char*, const QString*> recordColumns[] = {
        {"faust", &faust},         {"rygfarve", &rygfarve},       {"hojde", &hojde},
        {"tykkelse", &tykkelse},   {"skriftfarve", &skriftfarve}, {"skriftstorelse", &skriftstorelse},
        {"signatur", &signatur},   {"forfatter", &forfatter},     {"rygtekst", &rygtekst},
        {"sortering", &sortering},
    };
    for (const auto& [column, text] : recordColumns)
        if (std::any_of(text->begin(), text->end(), breaksPlotterRecord))
            return QString::fromLatin1(column);
    return {};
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

} // namespace etiketpost::spine
