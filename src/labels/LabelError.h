#pragma once

#include "StationError.h"

// A label that cannot be laid out or printed; the text tells the operator why and what to do.
class LabelError : public StationError {
public:
    using StationError::StationError;
};

// The error of a label that did not reach the printer: the reason, then that it is not printed.
inline LabelError labelNotPrinted(const QString& reason) {
    return LabelError(reason + QStringLiteral(" Etiketten er ikke udskrevet."));
}
