#include "PlotterFile.h"

#include "Clock.h"
#include "StationError.h"
#include "TDM.h"
#include "TextHelpers.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace {

constexpr char lineEnd[] = "\r\n";
constexpr char recordStart[] = "*#";
constexpr char recordEnd[] = "#*";
constexpr qsizetype shelfMarkRestLength = 99;

QString spineField(const SpineJob& job) {
    if (job.forfatter.isEmpty())
        return job.rygtekst;
    return TDM::InvertName(job.forfatter) + QStringLiteral(": ") + job.rygtekst;
}

// The first character of the text that Windows-1252 has no byte for.
QString firstUnencodable(const QString& text) {
    for (const char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        QStringEncoder encoder("Windows-1252");
        const QByteArray bytes = encoder.encode(character);
        if (encoder.hasError())
            return character;
    }
    return {};
}

QByteArray windows1252(const SpineJob& job, const QString& line) {
    QStringEncoder encoder("Windows-1252");
    QByteArray bytes = encoder.encode(line);
    if (encoder.hasError())
        throw StationError(QStringLiteral("Linien med faust %1 har tegnet \"%2\", som plotteren ikke kan få. "
                                          "Ret linien og prøv igen.")
                               .arg(job.faust, firstUnencodable(line)));
    return bytes;
}

} // namespace

QString plotterJobLine(const SpineJob& job) {
    const QString shelfMark = TrimBlanks(job.signatur);
    const qsizetype blank = shelfMark.indexOf(u' ');
    QStringList fields{job.faust, job.rygfarve, job.hojde, job.tykkelse, job.skriftfarve, job.skriftstorelse};
    if (blank < 0)
        fields << shelfMark;
    else
        fields << shelfMark.left(blank) << shelfMark.mid(blank + 1, shelfMarkRestLength);
    fields << spineField(job) << QString() << QString() << job.sortering;
    return fields.join(u';') + u';';
}

QByteArray plotterFileContent(std::span<const SpineJob> jobs) {
    QByteArray content;
    for (const SpineJob& job : jobs) {
        const QByteArray record = recordStart + QByteArray(lineEnd) + windows1252(job, plotterJobLine(job)) +
                                  lineEnd + recordEnd + lineEnd;
        for (int copy = 0; copy < job.antal; ++copy)
            content += record;
    }
    return content;
}

QString plotterFileName(const QDateTime& sentAt) {
    QString name = sentAt.date().toString(QStringLiteral("dd-MM-yyyy"));
    const QTime time = sentAt.time();
    if (time.hour() != 0 || time.minute() != 0 || time.second() != 0)
        name += u' ' + time.toString(QStringLiteral("hh:mm:ss"));
    return ReplaceChar(name + QStringLiteral(".TXT"), u':', u'-');
}

void writePlotterFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw StationError(
            QStringLiteral("Plotterfilen %1 kunne ikke skrives: %2").arg(path, file.errorString()));
}

QString sendPlotter(TDM& dm, const Clock& clock, std::span<const SpineJob> jobs) {
    QString folder;
    dm.GetSetting(QStringLiteral("PlotSavePath"), folder);
    const QByteArray content = plotterFileContent(jobs);
    const QString path = folder + plotterFileName(clock.now());
    writePlotterFile(path, content);
    return path;
}
