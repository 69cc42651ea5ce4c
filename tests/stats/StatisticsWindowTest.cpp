#include "TestOrderDatabase.h"
#include "data/TDM.h"
#include "stats/ui/TfStatistik.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace etiketpost;

namespace {

class StatisticsWindowTest : public ::testing::Test {
protected:
    StatisticsWindowTest() { dm.ConnectOrderDatabase(db.settings().host); }

    // Opens the window for the day; the steps run while it shows and must close it.
    void openOn(const QDate& today, const std::function<void()>& steps) {
        QTimer::singleShot(0, steps);
        window.ShowForDate(today);
    }

    QString field(const char* name) {
        return window.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
    void click(const char* button) {
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    QRadioButton* typeItem(const char* caption) {
        for (auto* item :
             window.findChild<QGroupBox*>(QStringLiteral("rgType"))->findChildren<QRadioButton*>())
            if (item->text() == QString::fromUtf8(caption))
                return item;
        return nullptr;
    }
    QAbstractItemModel& grid() { return *window.findChild<QTableView*>(QStringLiteral("Stat"))->model(); }
    QStringList gridRow(int row) {
        QStringList texts;
        for (int column = 0; column < grid().columnCount(); ++column)
            texts << grid().index(row, column).data().toString();
        return texts;
    }
    QStringList gridHeaders() {
        QStringList titles;
        for (int column = 0; column < grid().columnCount(); ++column)
            titles << grid().headerData(column, Qt::Horizontal).toString();
        return titles;
    }
    QList<QBarSet*> bars() {
        const auto series = window.findChild<QChartView*>(QStringLiteral("chStat"))->chart()->series();
        return series.isEmpty() ? QList<QBarSet*>{} : static_cast<QBarSeries*>(series.first())->barSets();
    }

    TestOrderDatabase db{{QStringLiteral("prepared-stamps.sql")}};
    data::TDM dm{db.settings()};
    stats::TfStatistik window{dm};
};

TEST_F(StatisticsWindowTest, OpensOnTodaysYearAndWeekAndCountsOnlyOnceATypeIsChosen) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Etiketpost - Statistik"));
    // 1 January 2027 is a Friday of week 53 of 2026.
    openOn(QDate(2027, 1, 1), [&] {
        EXPECT_TRUE(window.isModal());
        EXPECT_EQ(field("Aar"), QStringLiteral("2027"));
        EXPECT_EQ(field("Uge"), QStringLiteral("53"));
        for (const char* caption : {"Total pr dag", "Total pr uge", "Pr time"})
            EXPECT_FALSE(typeItem(caption)->isChecked()) << caption;

        click("Button1");
        EXPECT_EQ(grid().columnCount(), 0) << "no type, no counting";

        typeItem("Total pr dag")->click();
        QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("Uge")), Qt::Key_Return);
        EXPECT_EQ(gridHeaders(), (QStringList{"dato", "antal"}));
        ASSERT_EQ(grid().rowCount(), 2);
        EXPECT_EQ(gridRow(0), (QStringList{"01-01-2027", "4"}));
        EXPECT_EQ(gridRow(1), (QStringList{"03-01-2027", "1"}));
        ASSERT_EQ(bars().size(), 1);
        EXPECT_EQ(bars()[0]->at(0), 4);
        EXPECT_EQ(bars()[0]->at(1), 1);

        click("Button2");
    });
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StatisticsWindowTest, KeepsTypeAndResultBetweenOpeningsAndShowsHoursAsOneBarSetPerDay) {
    openOn(QDate(2027, 1, 1), [&] {
        typeItem("Pr time")->click();
        click("Button1");
        click("Button2");
    });
    openOn(QDate(2024, 12, 31), [&] {
        EXPECT_EQ(field("Aar"), QStringLiteral("2024"));
        EXPECT_EQ(field("Uge"), QStringLiteral("1"));
        EXPECT_TRUE(typeItem("Pr time")->isChecked());
        EXPECT_EQ(grid().rowCount(), 4) << "the last result stays until Beregn";

        click("Button1");
        EXPECT_EQ(gridHeaders(), (QStringList{"time", "dato", "antal"}));
        EXPECT_EQ(grid().rowCount(), 4);
        EXPECT_EQ(gridRow(3), (QStringList{"23", "31-12-2024", "1"}));
        QStringList days;
        for (QBarSet* set : bars())
            days << set->label();
        EXPECT_EQ(days, (QStringList{"01-01", "07-01", "30-12", "31-12"}));

        // A week without prepared copies empties grid and chart. The chart is a new one: axes taken out
        // of a chart leave their labels drawn under the new ones.
        const QPointer<QChart> earlier = window.findChild<QChartView*>(QStringLiteral("chStat"))->chart();
        window.findChild<QLineEdit*>(QStringLiteral("Uge"))->setText(QStringLiteral("31"));
        click("Button1");
        EXPECT_TRUE(earlier.isNull());
        EXPECT_EQ(grid().rowCount(), 0);
        EXPECT_EQ(gridHeaders(), (QStringList{"time", "dato", "antal"}));
        EXPECT_TRUE(bars().isEmpty());
        window.reject();
    });
}

} // namespace
