/*
 * Remembers what was asked for and then answers, with a really wrapped line or with a yes until
 * the wait limit is reached.
 */
#include "StationFakes.h"

#include "engine/WrappedText.h"

#include <QGuiApplication>
#include <QScreen>

using namespace etiketpost;

int FakeStation::lastWrappedLine(const QString& text, const QFont& font, double widthMm) {
    measuredText = text;
    measuredFont = font;
    measuredWidthMm = widthMm;
    // Millimetres become pixels by way of 25.4 mm to the inch: 59.5 mm at 96 dots per inch is
    // about 224.9 pixels.
    return engine::lastWrappedLine(text, font,
                                   widthMm / 25.4 * QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

bool FakeStation::keepWaitingForEmptyField(qint64) {
    ++fieldWaits;
    return fieldWaits < fieldWaitLimit;
}
