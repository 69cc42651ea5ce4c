#pragma once

#include "labels/layout/LabelComponent.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>

class QPaintDevice;

namespace etiketpost::labels {

struct PlacedTextLine {
    QString text;
    QRectF rect; // as wide as the text, as tall as a line of the font
};

// Where the lines of a text component land, in the device's units.
struct TextPlacement {
    QRectF box; // the box as printed: an auto-size box takes the width of its widest line
    QList<PlacedTextLine> lines;
    double ascent = 0;
    bool clipToBox = true; // the lines are cut at the box's sides
};

struct TextRules {
    TextAlignment alignment = TextAlignment::Left;
    bool autoSize = false;
    bool wordWrap = true;
};

// The lines of a caption: a CR starts a new line, line feeds are ignored.
QStringList captionLines(const QString& caption);

// The line that the text's end falls on, counting from 0, when the text is wrapped in the font at the
// width (millimetres) as the station's screen shows it, the way the lines of a text box wrap: at word
// boundaries, or anywhere in a word longer than the width. A CR or a line feed starts a new line.
int lastWrappedLine(const QString& text, const QFont& font, double widthMm);

// Lays the lines out in the box. An auto-size box keeps its left edge, right edge or centre by its
// alignment and grows downwards for further lines; other boxes wrap at word boundaries (unless told
// not to) and print the whole lines that fit inside them.
TextPlacement placeText(const QStringList& lines, const TextRules& rules, const QFont& font,
                        const QRectF& box, const QPaintDevice* device);

} // namespace etiketpost::labels
