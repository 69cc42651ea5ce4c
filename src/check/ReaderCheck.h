#pragma once

#include "check/CheckLine.h"

#include <QList>
#include <QString>

namespace etiketpost::check {

// The reader plug-in loads with its five functions; with initialise, the reader also answers
// gl_initreader with 0.
QList<CheckLine> checkReader(const QString& pluginName, bool initialise);

} // namespace etiketpost::check
