#include "engine/EffectiveLabelType.h"

#include "data/TextHelpers.h"

namespace etiketpost::engine {

QString effectiveLabelType(const QString& labeltype, const LabelOptions& options) {
    const QString type = options.gennemsyn ? QStringLiteral("gennemsyn") : data::FoldAsciiLower(labeltype);
    if (type.isEmpty() || !options.rfid)
        return type;
    return QStringLiteral("rfid_") + type;
}

} // namespace etiketpost::engine
