#pragma once

#include "data/Clock.h"

namespace etiketpost::data {

// The computer's own local date and time.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace etiketpost::data
