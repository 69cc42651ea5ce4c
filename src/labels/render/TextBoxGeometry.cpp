/*
 * Breaks text into lines and works out where each one lands, without drawing. placeText wraps the
 * lines where the rules ask for it, then either fits the box to the text or drops the lines that
 * do not fit, and finally aligns each line in the resulting box. lastWrappedLine shares wrapLine
 * with it, so both break by the same rules, but it measures at the screen's resolution.
 */
#include "labels/render/TextBoxGeometry.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>

namespace etiketpost::labels {

namespace {

constexpr double millimetresPerInch = 25.4;
// Where no screen is at hand, text is measured as on a screen of the common resolution.
constexpr double commonScreenDpi = 96;

// An empty line comes back as one empty piece, so blank lines keep their height and their place in
// the count.
QStringList wrapLine(const QString& line, const QFont& font, double width, const QPaintDevice* device) {
    if (line.isEmpty())
        return {line};
    QTextLayout layout(line, font, const_cast<QPaintDevice*>(device));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList pieces;
    for (QTextLine textLine = layout.createLine(); textLine.isValid(); textLine = layout.createLine()) {
        // Each line needs its width before the next is created, since the width decides where the
        // following one starts.
        textLine.setLineWidth(width);
        QString piece = line.mid(textLine.textStart(), textLine.textLength());
        // Trailing spaces would count in the measured width and push right-aligned or centred text
        // to the left.
        while (piece.endsWith(QLatin1Char(' ')))
            piece.chop(1);
        pieces << piece;
    }
    layout.endLayout();
    return pieces;
}

double alignedLeft(TextAlignment alignment, const QRectF& box, double width) {
    switch (alignment) {
    case TextAlignment::Right:
        return box.right() - width;
    case TextAlignment::Centre:
        return box.center().x() - width / 2;
    case TextAlignment::Left:
        break;
    }
    return box.left();
}

} // namespace

// "A\r\nB" gives A and B, while "A\nB" gives the single line AB. An empty caption gives one empty
// line.
QStringList captionLines(const QString& caption) {
    QString withoutFeeds = caption;
    withoutFeeds.remove(QLatin1Char('\n'));
    return withoutFeeds.split(QLatin1Char('\r'));
}

int lastWrappedLine(const QString& text, const QFont& font, double widthMm) {
    // The pair comes first in the pattern, so that CR LF counts as one break, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : commonScreenDpi;
    qsizetype lines = 0;
    for (const QString& paragraph : text.split(lineBreak))
        lines += wrapLine(paragraph, font, widthMm / millimetresPerInch * dpi, nullptr).size();
    return static_cast<int>(std::max<qsizetype>(lines, 1) - 1);
}

TextPlacement placeText(const QStringList& lines, const TextRules& rules, const QFont& font,
                        const QRectF& box, const QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    TextPlacement placement;
    placement.ascent = metrics.ascent();
    placement.box = box;

    QStringList printed;
    if (rules.autoSize || !rules.wordWrap) {
        printed = lines;
    } else {
        for (const QString& line : lines)
            printed << wrapLine(line, font, box.width(), device);
    }

    const double lineHeight = metrics.height();
    if (rules.autoSize) {
        double widest = 0;
        for (const QString& line : printed)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        placement.box.setWidth(widest);
        // Aligns by the original box, because setWidth has already moved the right edge of
        // placement.box. Right-aligned in a box ending at 200, a widest line of 80 starts at 120.
        placement.box.moveLeft(alignedLeft(rules.alignment, box, widest));
        placement.box.setHeight(std::max(box.height(), lineHeight * printed.size()));
        placement.clipToBox = false;
    } else {
        // A height of 10 with lines of 4 prints 2 lines; a box lower than one line still prints
        // the first.
        const auto fitting = std::max<qsizetype>(1, static_cast<qsizetype>(box.height() / lineHeight));
        printed = printed.mid(0, fitting);
    }

    double top = placement.box.top();
    for (const QString& line : printed) {
        const double width = metrics.horizontalAdvance(line);
        // An unwrapped line wider than a fixed box starts left of it when centred or
        // right-aligned; clipToBox has the painter cut it.
        placement.lines.append(
            {line, QRectF(alignedLeft(rules.alignment, placement.box, width), top, width, lineHeight)});
        top += lineHeight;
    }
    return placement;
}

} // namespace etiketpost::labels
