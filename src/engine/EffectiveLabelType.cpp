#include "EffectiveLabelType.h"

#include "TextHelpers.h"

QString effectiveLabelType(const QString& labeltype, const LabelOptions& options) {
    const QString type = options.gennemsyn ? QStringLiteral("gennemsyn") : FoldAsciiLower(labeltype);
    if (type.isEmpty() || !options.rfid)
        return type;
    return QStringLiteral("rfid_") + type;
}
