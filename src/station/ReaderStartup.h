#pragma once

#include <QString>
#include <QStringList>

namespace etiketpost::rfid {
class ReaderPlugin;
} // namespace etiketpost::rfid

namespace etiketpost::station {

// Loads the reader plug-in when it is not loaded yet. Empty when it is loaded; otherwise the line for
// the RFID log that says why not. The station goes on either way: an unloaded plug-in answers every
// call with its own status.
QString loadReaderPlugin(rfid::ReaderPlugin& reader);

// Loads the plug-in, initialises the reader and returns the lines for the RFID log. A reader that is
// not ready is only reported there; the station goes on.
QStringList initialiseReader(rfid::ReaderPlugin& reader);

} // namespace etiketpost::station
