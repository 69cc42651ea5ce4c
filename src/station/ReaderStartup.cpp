#include "station/ReaderStartup.h"

#include "rfid/ReaderPlugin.h"

namespace etiketpost::station {

QString loadReaderPlugin(rfid::ReaderPlugin& reader) {
    if (reader.load())
        return {};
    return QStringLiteral("RFID plug-in kan ikke indlæses: ") + reader.errorString();
}

QStringList initialiseReader(rfid::ReaderPlugin& reader) {
    if (const QString problem = loadReaderPlugin(reader); !problem.isEmpty())
        return {problem};
    const int status = reader.gl_initreader();
    const QString code = QString::number(status);
    return {QStringLiteral("RFID Init: ") + code,
            status == 0 ? QStringLiteral("RFID klar")
                        : QStringLiteral("RFID læser IKKE klar. Status kode: ") + code};
}

} // namespace etiketpost::station
