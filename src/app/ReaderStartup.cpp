#include "ReaderStartup.h"

#include "ReaderPlugin.h"

QStringList initialiseReader(ReaderPlugin& reader) {
    if (!reader.load())
        return {QStringLiteral("RFID plug-in kan ikke indlæses: ") + reader.errorString()};
    const int status = reader.gl_initreader();
    const QString code = QString::number(status);
    return {QStringLiteral("RFID Init: ") + code,
            status == 0 ? QStringLiteral("RFID klar")
                        : QStringLiteral("RFID læser IKKE klar. Status kode: ") + code};
}
