#pragma once

#include "labels/layout/LabelLayout.h"

#include <QByteArray>
#include <QString>

namespace etiketpost::labels {

// Label layouts are stored as JSON files, one per layout. A component's "font" is given only when it
// differs from the report's default font, which it otherwise inherits through the band. Pictures are
// named relative to pictureFolder. A file that does not describe a layout raises a LabelError naming it.
LabelLayout parseLayout(const QByteArray& json, const QString& origin, const QString& pictureFolder);
LabelLayout readLayoutFile(const QString& path, const QString& pictureFolder);

} // namespace etiketpost::labels
