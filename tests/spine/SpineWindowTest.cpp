#include "RadioGroup.h"
#include "SpineColourTable.h"
#include "TDM.h"
#include "TestOrderDatabase.h"
#include "TfAutoRyg.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

// Colours read in test output.
void PrintTo(const SpineColour& c, std::ostream* out) {
    *out << '{' << c.spineColour.toStdString() << " | " << c.textColour.toStdString() << " | "
         << c.name.toStdString() << '}';
}

namespace {

// Three colours stored out of display order; the codes carry control characters from the ERP.
const char* const threeColours =
    "INSERT INTO plotfarver (id, navn, navkode, grundfarve, skriftfarve) VALUES "
    "(3, 'Grøn', 'GR', '0,128,0', '255,255,255'),"
    "(1, 'Rød', 'RD', '255,0,0', '0,0,0'),"
    "(2, 'Blå', 'BL', CONCAT('0,0,255', CHAR(13), CHAR(10)), CONCAT(CHAR(9), '255,255,0'));";

const SpineColour blue{QStringLiteral("0,0,255"), QStringLiteral("255,255,0"), QStringLiteral("Blå")};

class SpineWindowTest : public ::testing::Test {
protected:
    void SetUp() override { dm.ConnectOrderDatabase(QStringLiteral("localhost")); }

    RadioGroup* colourGroup() { return window.findChild<RadioGroup*>(QStringLiteral("Color")); }

    TestOrderDatabase db;
    TDM dm{db.settings()};
    TfAutoRyg window{dm};
};

TEST_F(SpineWindowTest, ColourTableListsNamesInIdOrderAndStripsControlCharacters) {
    db.sql(QString::fromUtf8(threeColours));
    const SpineColourTable colours(dm.connection());
    EXPECT_EQ(colours.names(),
              (QStringList{QStringLiteral("Rød"), QStringLiteral("Blå"), QStringLiteral("Grøn")}));
    EXPECT_EQ(colours.colour(QStringLiteral("Blå")), blue);
    EXPECT_EQ(colours.colour(QStringLiteral("Lilla")), SpineColour{});
}

TEST_F(SpineWindowTest, FillingSelectsTheSecondColourAndAClickChangesTheCurrentColour) {
    db.sql(QString::fromUtf8(threeColours));
    window.FillColours();
    EXPECT_EQ(colourGroup()->items(),
              (QStringList{QStringLiteral("Rød"), QStringLiteral("Blå"), QStringLiteral("Grøn")}));
    EXPECT_EQ(colourGroup()->itemIndex(), 1);
    EXPECT_EQ(window.CurrentColour(), blue);

    window.show();
    const QList<QRadioButton*> items = colourGroup()->findChildren<QRadioButton*>();
    auto green =
        std::find_if(items.begin(), items.end(), [](auto* b) { return b->text() == QStringLiteral("Grøn"); });
    ASSERT_NE(green, items.end());
    QTest::mouseClick(*green, Qt::LeftButton, {}, QPoint(8, (*green)->height() / 2)); // on its indicator
    EXPECT_EQ(window.CurrentColour(), (SpineColour{QStringLiteral("0,128,0"), QStringLiteral("255,255,255"),
                                                   QStringLiteral("Grøn")}));

    // Filling again (a second start-up of the table) starts over rather than adding to the list.
    window.FillColours();
    EXPECT_EQ(colourGroup()->items().size(), 3);
    EXPECT_EQ(window.CurrentColour(), blue);
}

TEST_F(SpineWindowTest, NoColoursLeaveTheGroupEmptyWithNothingSelected) {
    window.FillColours();
    EXPECT_TRUE(colourGroup()->items().isEmpty());
    EXPECT_EQ(colourGroup()->itemIndex(), -1);
    EXPECT_EQ(window.CurrentColour(), SpineColour{});

    // One colour: index 1 does not exist either.
    db.sql(QStringLiteral(
        "INSERT INTO plotfarver (id, navn, grundfarve, skriftfarve) VALUES (1, 'Rød', '1', '2');"));
    window.FillColours();
    EXPECT_EQ(colourGroup()->itemIndex(), -1);
    EXPECT_EQ(window.CurrentColour(), SpineColour{});
}

TEST_F(SpineWindowTest, JobGridShowsEveryJobByIdWithTheColumnsInOrder) {
    db.sql(QStringLiteral(
        "INSERT INTO plotryg (id, faust, antal, rygtekst) VALUES "
        "(7, '22222222', 2, 'Anden'), (3, '11111111', 1, 'Første'), (9, '9788711', 4, 'Tredje');"));
    window.OpenJobTable();
    auto* jobs = window.findChild<QSqlTableModel*>(QStringLiteral("tPlotRyg"));
    auto* grid = window.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    ASSERT_EQ(jobs->rowCount(), 3);
    const int id = jobs->fieldIndex(QStringLiteral("id"));
    EXPECT_EQ((QList<int>{jobs->index(0, id).data().toInt(), jobs->index(1, id).data().toInt(),
                          jobs->index(2, id).data().toInt()}),
              (QList<int>{3, 7, 9}));

    struct Shown {
        const char* field;
        QString title;
        int width; // 0: any
    };
    const Shown expected[] = {
        {"antal", QStringLiteral("Antal"), 30},        {"faust", QStringLiteral("Faust/ISBN"), 0},
        {"farvenavn", QStringLiteral("Farve"), 47},    {"hojde", QStringLiteral("Højde"), 35},
        {"tykkelse", QStringLiteral("Tykkelse"), 52},  {"skriftstorelse", QStringLiteral("Skrift Str"), 32},
        {"signatur", QStringLiteral("Signatur"), 103}, {"forfatter", QStringLiteral("Forfatter"), 201},
        {"rygtekst", QStringLiteral("Rygtekst"), 280},
    };
    QHeaderView* header = grid->horizontalHeader();
    QList<int> visible;
    for (int visual = 0; visual < header->count(); ++visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            visible << header->logicalIndex(visual);
    ASSERT_EQ(visible.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].field);
        EXPECT_EQ(visible[i], jobs->fieldIndex(QString::fromLatin1(expected[i].field)));
        EXPECT_EQ(jobs->headerData(visible[i], Qt::Horizontal).toString(), expected[i].title);
        if (expected[i].width > 0) {
            EXPECT_EQ(header->sectionSize(visible[i]), expected[i].width);
        }
    }
}

} // namespace
