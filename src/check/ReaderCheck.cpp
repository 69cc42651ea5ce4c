#include "check/ReaderCheck.h"

#include "rfid/ReaderPlugin.h"

namespace etiketpost::check {

QList<CheckLine> checkReader(const QString& pluginName, bool initialise) {
    const QString pluginSubject = QStringLiteral("RFID-plug-in");
    rfid::ReaderPlugin reader(pluginName);
    if (!reader.load())
        return {
            checkFailed(pluginSubject, QStringLiteral("%1 kan ikke indlæses: %2 Installér læserens plug-in, "
                                                      "eller ret Plugin under [Rfid] i konfigurationen.")
                                           .arg(pluginName, asSentence(reader.errorString())))};
    QList<CheckLine> lines{
        checkPassed(pluginSubject, QStringLiteral("%1 med de fem funktioner").arg(reader.fileName()))};
    if (initialise) {
        const QString readerSubject = QStringLiteral("RFID-læser");
        const int status = reader.gl_initreader();
        if (status == 0)
            lines << checkPassed(readerSubject, QStringLiteral("gl_initreader svarede 0: klar"));
        else
            lines << checkFailed(
                readerSubject, QStringLiteral("gl_initreader svarede %1: læseren er ikke klar. Se at den er "
                                              "tilsluttet og tændt, eller start stationen med norfid.")
                                   .arg(status));
    }
    return lines;
}

} // namespace etiketpost::check
