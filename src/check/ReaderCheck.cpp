/*
 * Loads the reader plug-in and, if asked, starts the reader through it, giving one line for each
 * step.
 */
#include "check/ReaderCheck.h"

#include "check/OperatorTexts.h"
#include "rfid/ReaderPlugin.h"

namespace etiketpost::check {

QList<CheckLine> checkReader(const QString& pluginName, bool initialise) {
    rfid::ReaderPlugin reader(pluginName);
    // Loading must succeed before gl_initreader is called; a plug-in that does not load therefore
    // gives a single line, and the reader is not asked.
    if (!reader.load())
        return {checkFailed(texts::readerPluginSubject,
                            texts::readerPluginNotLoaded.arg(pluginName, asSentence(reader.errorString())))};
    QList<CheckLine> lines{
        checkPassed(texts::readerPluginSubject, texts::readerPluginLoaded.arg(reader.fileName()))};
    if (initialise) {
        const int status = reader.gl_initreader();
        if (status == 0)
            lines << checkPassed(texts::readerSubject, texts::readerReady);
        else
            lines << checkFailed(texts::readerSubject, texts::readerNotReady.arg(status));
    }
    return lines;
}

} // namespace etiketpost::check
