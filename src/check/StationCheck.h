#pragma once

#include "check/CheckLine.h"

#include <QList>
#include <QString>

namespace etiketpost::check {

struct StationCheckOptions {
    bool useTestHost = false;      // the order database on TestHost, as the switch "test" does
    bool initialiseReader = false; // ask the reader itself with gl_initreader
};

// Checks, without a window, whether this station can work: its configuration file, the order
// database, the ERP, a printer for each label kind and the reader plug-in. One line per check.
QList<CheckLine> checkStation(const QString& configPath, const StationCheckOptions& options);

// "OK    subject: text" or "FEJL  subject: text".
QString formatCheckLine(const CheckLine& line);

} // namespace etiketpost::check
