#pragma once

#include <QString>
#include <ostream>

// GoogleTest shows a QString that differs as its text, not as its UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
