#pragma once

#include <QList>
#include <QString>

namespace etiketpost::labels {

// A Code 39 symbol as zint encodes it, start and stop characters included. Lower-case letters are read
// as capitals; a value Code 39 cannot carry raises a LabelError whose text says why ("Code 39 har ikke
// tegnet …").
class Code39Symbol {
public:
    struct Bar {
        int start = 0; // in modules from the symbol's left edge
        int width = 0;
    };

    explicit Code39Symbol(const QString& value);

    int moduleCount() const { return moduleCount_; }
    const QList<Bar>& bars() const { return bars_; }

private:
    int moduleCount_ = 0;
    QList<Bar> bars_;
};

} // namespace etiketpost::labels
