#include "station/ReaderStartup.h"

#include "rfid/ReaderPlugin.h"
#include "station/OperatorTexts.h"

namespace etiketpost::station {

QString loadReaderPlugin(rfid::ReaderPlugin& reader) {
    if (reader.load())
        return {};
    return texts::readerPluginNotLoaded.arg(reader.errorString());
}

QStringList initialiseReader(rfid::ReaderPlugin& reader) {
    if (const QString problem = loadReaderPlugin(reader); !problem.isEmpty())
        return {problem};
    const int status = reader.gl_initreader();
    return {texts::readerInit.arg(status),
            status == 0 ? texts::readerReady : texts::readerNotReady.arg(status)};
}

} // namespace etiketpost::station
