#include "check/ReaderCheck.h"

#include "check/OperatorTexts.h"
#include "rfid/ReaderPlugin.h"

namespace etiketpost::check {

QList<CheckLine> checkReader(const QString& pluginName, bool initialise) {
    const QString& pluginSubject = texts::readerPluginSubject;
    rfid::ReaderPlugin reader(pluginName);
    if (!reader.load())
        return {checkFailed(pluginSubject,
                            texts::readerPluginNotLoaded.arg(pluginName, asSentence(reader.errorString())))};
    QList<CheckLine> lines{checkPassed(pluginSubject, texts::readerPluginLoaded.arg(reader.fileName()))};
    if (initialise) {
        const QString& readerSubject = texts::readerSubject;
        const int status = reader.gl_initreader();
        if (status == 0)
            lines << checkPassed(readerSubject, texts::readerReady);
        else
            lines << checkFailed(readerSubject, texts::readerNotReady.arg(status));
    }
    return lines;
}

} // namespace etiketpost::check
