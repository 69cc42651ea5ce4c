#pragma once

#include <QDateTime>

namespace etiketpost::data {

// Where the engine reads the local date and time, so that a test can stand on a day of its choice.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

} // namespace etiketpost::data
