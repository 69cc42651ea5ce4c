#pragma once

#include "StationError.h"

// A label that cannot be laid out or printed; the text tells the operator why and what to do.
class LabelError : public StationError {
public:
    using StationError::StationError;
};
