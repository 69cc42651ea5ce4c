#include "board/ProductionChart.h"

#include <QString>
#include <algorithm>

namespace etiketpost::board {

namespace {

// The drawing's geometry, in its own units. Its text is large beside its size, so that it reads from
// across a room when the drawing fills a third of a wall screen.
constexpr int width = 760;
constexpr int height = 330;
constexpr int fontSize = 30;
constexpr int left = 70;
constexpr int right = 8;
constexpr int top = 44;
constexpr int bottom = 40;
constexpr int gridLines = 4;
// The hours always shown: a working day. Copies outside it widen the drawing to them.
constexpr int firstWorkingHour = 6;
constexpr int lastWorkingHour = 17;
const QString todayColour = QStringLiteral("#1f5f99");
const QString weekAgoColour = QStringLiteral("#a9c4dc");

qint64 highest(const ProductionView& p) {
    const qint64 most = std::max(*std::max_element(p.todayPerHour.begin(), p.todayPerHour.end()),
                                 *std::max_element(p.weekAgoPerHour.begin(), p.weekAgoPerHour.end()));
    // The grid's steps stay whole numbers.
    return std::max<qint64>(gridLines, (most + gridLines - 1) / gridLines * gridLines);
}

struct Hours {
    int first = firstWorkingHour;
    int last = lastWorkingHour;
    int count() const { return last - first + 1; }
};

Hours hoursShown(const ProductionView& p) {
    Hours hours;
    for (int hour = 0; hour < hoursPerDay; ++hour)
        if (p.todayPerHour[static_cast<size_t>(hour)] > 0 ||
            p.weekAgoPerHour[static_cast<size_t>(hour)] > 0) {
            hours.first = std::min(hours.first, hour);
            hours.last = std::max(hours.last, hour);
        }
    return hours;
}

QString bar(int x, int barWidth, qint64 copies, qint64 scale, const QString& colour, const QString& title) {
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
    return QStringLiteral("<rect x=\"%1\" y=\"6\" width=\"22\" height=\"22\" fill=\"%2\"/>"
                          "<text x=\"%3\" y=\"26\">%4</text>")
        .arg(x)
        .arg(colour)
        .arg(x + 28)
        .arg(text);
}

} // namespace

QByteArray productionChartSvg(const ProductionView* production) {
    QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\" width=\"%1\" "
                       "height=\"%2\" font-family=\"sans-serif\" font-size=\"%3\" role=\"img\" "
                       "aria-label=\"Klargjort pr. time\">")
            .arg(width)
            .arg(height)
            .arg(fontSize);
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
                   .arg(y + fontSize / 3)
                   .arg(scale * line / gridLines);
    }
    const Hours hours = hoursShown(*production);
    const int hourWidth = (width - left - right) / hours.count();
    const int barWidth = hourWidth * 2 / 5;
    // Every hour's number while they fit, else every second or third.
    const int labelEvery = (hours.count() + 7) / 8;
    for (int hour = hours.first; hour <= hours.last; ++hour) {
        const int x = left + (hour - hours.first) * hourWidth + (hourWidth - 2 * barWidth) / 2;
        const QString hourText = QStringLiteral("kl. %1").arg(hour, 2, 10, QLatin1Char('0'));
        svg += bar(x, barWidth, production->weekAgoPerHour[static_cast<size_t>(hour)], scale, weekAgoColour,
                   hourText + QStringLiteral(" samme dag sidste uge"));
        svg += bar(x + barWidth, barWidth, production->todayPerHour[static_cast<size_t>(hour)], scale,
                   todayColour, hourText + QStringLiteral(" i dag"));
        if ((hour - hours.first) % labelEvery == 0)
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>")
                       .arg(x + barWidth)
                       .arg(height - 8)
                       .arg(hour, 2, 10, QLatin1Char('0'));
    }
    svg += legend(left, todayColour, QStringLiteral("I dag"));
    svg += legend(left + 130, weekAgoColour, QStringLiteral("Samme dag sidste uge"));
    svg += QStringLiteral("</svg>");
    return svg.toUtf8();
}

} // namespace etiketpost::board
