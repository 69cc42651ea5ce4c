#pragma once

#include "app/CheckLine.h"

#include <QList>
#include <QString>

namespace etiketpost::app {

// The reader plug-in loads with its five functions; with initialise, the reader also answers
// gl_initreader with 0.
QList<CheckLine> checkReader(const QString& pluginName, bool initialise);

} // namespace etiketpost::app
