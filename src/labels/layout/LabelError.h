#pragma once

#include "data/StationError.h"
#include "labels/layout/OperatorTexts.h"

namespace etiketpost::labels {

// A label that cannot be laid out or printed; the text tells the operator why and what to do.
class LabelError : public data::StationError {
public:
    using data::StationError::StationError;
};

// The error of a label that did not reach the printer: the reason, then that it is not printed.
inline LabelError labelNotPrinted(const QString& reason) {
    return LabelError(texts::labelNotPrinted.arg(reason));
}

// An outside text (the print system's) as a reason inside the station's own sentence: without its full
// stops at the end.
inline QString withoutFullStop(QString text) {
    text = text.trimmed();
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace etiketpost::labels
