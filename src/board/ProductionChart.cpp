#include "board/ProductionChart.h"

#include <QString>
#include <algorithm>

namespace etiketpost::board {

namespace {

// The drawing's geometry, in its own units.
constexpr int width = 760;
constexpr int height = 240;
constexpr int left = 44;
constexpr int right = 8;
constexpr int top = 28;
constexpr int bottom = 26;
constexpr int hourWidth = (width - left - right) / hoursPerDay;
constexpr int barWidth = 12;
constexpr int gridLines = 4;
const QString todayColour = QStringLiteral("#1f5f99");
const QString weekAgoColour = QStringLiteral("#a9c4dc");

qint64 highest(const ProductionView& p) {
    const qint64 most = std::max(*std::max_element(p.todayPerHour.begin(), p.todayPerHour.end()),
                                 *std::max_element(p.weekAgoPerHour.begin(), p.weekAgoPerHour.end()));
    // The grid's steps stay whole numbers.
    return std::max<qint64>(gridLines, (most + gridLines - 1) / gridLines * gridLines);
}

QString bar(int x, qint64 copies, qint64 scale, const QString& colour, const QString& title) {
    const int plotHeight = height - top - bottom;
    const int barHeight = static_cast<int>(copies * plotHeight / scale);
    return QStringLiteral(
               "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"><title>%6: %7</title></rect>")
        .arg(x)
        .arg(height - bottom - barHeight)
        .arg(barWidth)
        .arg(barHeight)
        .arg(colour, title)
        .arg(copies);
}

QString legend(int x, const QString& colour, const QString& text) {
    return QStringLiteral("<rect x=\"%1\" y=\"6\" width=\"12\" height=\"12\" fill=\"%2\"/>"
                          "<text x=\"%3\" y=\"16\">%4</text>")
        .arg(x)
        .arg(colour)
        .arg(x + 16)
        .arg(text);
}

} // namespace

QByteArray productionChartSvg(const ProductionView* production) {
    QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\" width=\"%1\" "
                       "height=\"%2\" font-family=\"sans-serif\" font-size=\"12\" role=\"img\" "
                       "aria-label=\"Klargjort pr. time\">")
            .arg(width)
            .arg(height);
    if (!production) {
        svg += QStringLiteral(
                   "<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">Ingen tal fra ordredatabasen</text></svg>")
                   .arg(width / 2)
                   .arg(height / 2);
        return svg.toUtf8();
    }
    const qint64 scale = highest(*production);
    const int plotHeight = height - top - bottom;
    for (int line = 0; line <= gridLines; ++line) {
        const int y = height - bottom - line * plotHeight / gridLines;
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#ddd\"/>"
                              "<text x=\"%4\" y=\"%5\" text-anchor=\"end\">%6</text>")
                   .arg(left)
                   .arg(y)
                   .arg(width - right)
                   .arg(left - 6)
                   .arg(y + 4)
                   .arg(scale * line / gridLines);
    }
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        const int x = left + hour * hourWidth + (hourWidth - 2 * barWidth) / 2;
        const QString hourText = QStringLiteral("kl. %1").arg(hour, 2, 10, QLatin1Char('0'));
        svg += bar(x, production->weekAgoPerHour[static_cast<size_t>(hour)], scale, weekAgoColour,
                   hourText + QStringLiteral(" samme dag sidste uge"));
        svg += bar(x + barWidth, production->todayPerHour[static_cast<size_t>(hour)], scale, todayColour,
                   hourText + QStringLiteral(" i dag"));
        if (hour % 2 == 0)
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>")
                       .arg(x + barWidth)
                       .arg(height - 8)
                       .arg(hour, 2, 10, QLatin1Char('0'));
    }
    svg += legend(left, todayColour, QStringLiteral("I dag"));
    svg += legend(left + 80, weekAgoColour, QStringLiteral("Samme dag sidste uge"));
    svg += QStringLiteral("</svg>");
    return svg.toUtf8();
}

} // namespace etiketpost::board
