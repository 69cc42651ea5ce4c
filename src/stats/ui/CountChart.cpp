#include "stats/ui/CountChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDate>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace etiketpost::stats {

namespace {

// The chart is narrow: a day as 14-12; the grid beside it tells the year.
QString barLabel(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd-MM"));
    return countCellText(value);
}

// The distinct values of a column, in their natural order.
QVariantList distinctValues(const CountTable& table, int column) {
    QVariantList values;
    for (const QVariantList& row : table.rows)
        if (!values.contains(row[column]))
            values << row[column];
    std::stable_sort(values.begin(), values.end(), [](const QVariant& a, const QVariant& b) {
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    });
    return values;
}

// Counts are whole copies, so the axis is marked in whole steps of 1, 2 or 5 times a power of ten,
// few enough to read, up to the first mark at or over the highest count.
constexpr int mostCountSteps = 8;

qreal countStepFor(qreal highest) {
    for (qreal power = 1;; power *= 10)
        for (const qreal factor : {1, 2, 5})
            if (highest <= factor * power * mostCountSteps)
                return factor * power;
}

void markWholeCounts(QValueAxis& axis, qreal highest) {
    const qreal step = countStepFor(highest);
    axis.setRange(0, std::max<qreal>(1, std::ceil(highest / step)) * step);
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(step);
    axis.setMinorTickCount(0);
    axis.setLabelFormat(QStringLiteral("%d"));
}

} // namespace

QChart* countChartOf(const CountTable& table) {
    auto* chart = new QChart;
    chart->legend()->setVisible(false);
    const int countColumn = static_cast<int>(table.columns.size()) - 1;
    if (countColumn < 1 || table.rows.isEmpty())
        return chart;
    const bool splitBySet = countColumn > 1;

    const QVariantList categories = distinctValues(table, 0);
    const QVariantList setKeys = splitBySet ? distinctValues(table, 1) : QVariantList{QVariant()};
    auto* series = new QBarSeries;
    QList<QBarSet*> sets;
    for (const QVariant& key : setKeys) {
        auto* set = new QBarSet(splitBySet ? barLabel(key) : table.columns[countColumn]);
        for (qsizetype i = 0; i < categories.size(); ++i)
            set->append(0);
        sets << set;
    }
    qreal highest = 0;
    for (const QVariantList& row : table.rows) {
        const qreal count = row[countColumn].toReal();
        sets[splitBySet ? setKeys.indexOf(row[1]) : 0]->replace(categories.indexOf(row[0]), count);
        highest = std::max(highest, count);
    }
    series->append(sets);
    chart->addSeries(series);

    auto* groups = new QBarCategoryAxis;
    for (const QVariant& category : categories)
        groups->append(barLabel(category));
    groups->setTitleText(table.columns[0]);
    chart->addAxis(groups, Qt::AlignBottom);
    series->attachAxis(groups);

    auto* counts = new QValueAxis;
    markWholeCounts(*counts, highest);
    counts->setTitleText(table.columns[countColumn]);
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);

    chart->legend()->setVisible(splitBySet);
    return chart;
}

} // namespace etiketpost::stats
