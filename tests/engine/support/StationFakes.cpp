#include "StationFakes.h"

#include "WrappedText.h"

#include <QGuiApplication>
#include <QScreen>

int FakeStation::lastWrappedLine(const QString& text, const QFont& font, double widthMm) {
    measuredText = text;
    measuredFont = font;
    measuredWidthMm = widthMm;
    return ::lastWrappedLine(text, font,
                             widthMm / 25.4 * QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

bool FakeStation::keepWaitingForEmptyField() {
    ++fieldWaits;
    return fieldWaits < fieldWaitLimit;
}
