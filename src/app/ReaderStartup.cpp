/*
 * Brings the reader up in two steps, load then initialise, and turns either outcome into log lines
 * instead of an error.
 */
#include "ReaderStartup.h"

#include "ReaderPlugin.h"

QString loadReaderPlugin(ReaderPlugin& reader) {
    if (reader.load())
        return {};
    return QStringLiteral("RFID plug-in kan ikke indlæses: ") + reader.errorString();
}

QStringList initialiseReader(ReaderPlugin& reader) {
    // A failed load ends here with its one line; gl_initreader is called only on a loaded plug-in.
    if (const QString problem = loadReaderPlugin(reader); !problem.isEmpty())
        return {problem};
    const int status = reader.gl_initreader();
    const QString code = QString::number(status);
    return {QStringLiteral("RFID Init: ") + code,
            status == 0 ? QStringLiteral("RFID klar")
                        : QStringLiteral("RFID læser IKKE klar. Status kode: ") + code};
}
