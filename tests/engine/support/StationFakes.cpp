#include "StationFakes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>

int FakeStation::lastWrappedLine(const QString& text, const QFont& font, double widthMm) {
    measuredText = text;
    measuredFont = font;
    measuredWidthMm = widthMm;
    const double width = widthMm / 25.4 * QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    int lines = 0;
    for (const QString& paragraph : QString(text).replace(QChar(13), u'\n').split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return std::max(lines, 1) - 1;
}

bool FakeStation::keepWaitingForEmptyField() {
    ++fieldWaits;
    if (onFieldWait)
        onFieldWait(fieldWaits);
    return fieldWaits < fieldWaitLimit;
}
