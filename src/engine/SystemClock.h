#pragma once

#include "Clock.h"

// The computer's own local date and time.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
