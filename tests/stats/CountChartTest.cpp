#include "stats/ui/CountChart.h"

#include <QChart>
#include <QDate>
#include <QValueAxis>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace etiketpost;

namespace {

QValueAxis* countAxisOf(QChart& chart) {
    const auto axes = chart.axes(Qt::Vertical);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

// Counts are whole copies: every mark of the count axis must be a whole number, from 0 to a mark at
// or over the highest bar, and few enough to read, whatever the highest count.
TEST(CountChartTest, TheCountAxisIsMarkedInWholeNumbers) {
    for (const int highest : {1, 2, 3, 7, 9, 12, 17, 98, 1234, 56789}) {
        SCOPED_TRACE(highest);
        const std::unique_ptr<QChart> chart(stats::countChartOf(
            stats::CountTable{{"dato", "antal"}, {{QDate(2027, 1, 1), 1}, {QDate(2027, 1, 2), highest}}}));
        QValueAxis* axis = countAxisOf(*chart);
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
        EXPECT_EQ(axis->min(), 0);
        EXPECT_EQ(axis->tickAnchor(), 0);
        const qreal step = axis->tickInterval();
        EXPECT_GE(step, 1);
        EXPECT_EQ(step, std::round(step));
        const qreal marks = axis->max() / step;
        EXPECT_EQ(marks, std::round(marks)) << "the top is a mark";
        EXPECT_GE(axis->max(), highest);
        EXPECT_LE(marks, 8);
        EXPECT_EQ(axis->minorTickCount(), 0);
    }
}

} // namespace
