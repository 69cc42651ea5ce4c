#pragma once

#include <QStringList>

class ReaderPlugin;

// Loads the reader plug-in when it is not loaded yet, initialises the reader and returns the lines
// for the RFID log. A reader that is not ready is only reported there; the station goes on.
QStringList initialiseReader(ReaderPlugin& reader);
