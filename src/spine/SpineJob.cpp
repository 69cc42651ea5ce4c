/*
 * Copies a plotryg record into a SpineJob and checks the job's texts before they become a plotter
 * record. The checks neither change the job nor ask the database, so they hold only for the values
 * read at that time.
 */
#include "spine/SpineJob.h"
#include "data/SpineJobColumns.h"

#include <QSqlRecord>
#include <QVariant>
#include <algorithm>
#include <utility>

namespace etiketpost::spine {

namespace column = data::spineJobColumn;

namespace {

// ";" ends a field of the record and CR or LF its line; a NUL ends the text for many a reader.
bool breaksPlotterRecord(QChar character) {
    return character == u';' || character == u'\r' || character == u'\n' || character == u'\0';
}

} // namespace

bool SpineJob::missesPlotterFields() const {
    // Only a truly empty text counts as missing; a single blank passes. Faust, shelf mark, author
    // and sorting code may be empty.
    for (const QString* field : {&tykkelse, &hojde, &skriftfarve, &skriftstorelse, &rygfarve, &rygtekst})
        if (field->isEmpty())
            return true;
    return false;
}

QString SpineJob::columnBreakingPlotterRecord() const {
    // Same order as the fields of plotterJobLine, so the column reported is the leftmost bad one.
    // A field added to that line must be added here too. labeltekst is left out because it never
    // enters the record and its lines are parted by CR LF.
    const std::pair<QLatin1StringView, const QString*> recordColumns[] = {
        {column::faust, &faust},
        {column::rygfarve, &rygfarve},
        {column::hojde, &hojde},
        {column::tykkelse, &tykkelse},
        {column::skriftfarve, &skriftfarve},
        {column::skriftstorelse, &skriftstorelse},
        {column::signatur, &signatur},
        {column::forfatter, &forfatter},
        {column::rygtekst, &rygtekst},
        {column::sortering, &sortering},
    };
    for (const auto& [column, text] : recordColumns)
        if (std::any_of(text->begin(), text->end(), breaksPlotterRecord))
            return column;
    return {};
}

SpineJob spineJobFromRecord(const QSqlRecord& record) {
    const auto text = [&record](QLatin1StringView name) { return record.value(name).toString(); };
    SpineJob job;
    job.id = record.value(column::id).toInt();
    // NULL or a text that is no number gives 0, and plotterFileContent then writes no record for
    // the job.
    job.antal = record.value(column::antal).toInt();
    job.faust = text(column::faust);
    job.rygfarve = text(column::rygfarve);
    job.skriftfarve = text(column::skriftfarve);
    job.hojde = text(column::hojde);
    job.tykkelse = text(column::tykkelse);
    job.skriftstorelse = text(column::skriftstorelse);
    job.signatur = text(column::signatur);
    job.forfatter = text(column::forfatter);
    job.rygtekst = text(column::rygtekst);
    job.labeltekst = text(column::labeltekst);
    job.sortering = text(column::sortering);
    return job;
}

} // namespace etiketpost::spine
