#include "station/EarlierNumbers.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

using namespace etiketpost;

// Which number a copy of a work note imported again keeps from the earlier import, and which copies get
// new numbers (left empty here).

namespace {

// A line of the work note: copy number, bar code, branch (standing for everything else the ERP says).
station::WorkNoteCopy line(const char* copyNumber, const char* barCode, const char* branch = "NORD") {
    station::WorkNoteCopy copy;
    copy.erp = {QStringLiteral("1001"),
                QString::fromUtf8(copyNumber),
                QString::fromUtf8(barCode),
                QString::fromUtf8(branch),
                QStringLiteral("BØRN"),
                QString(),
                QString(),
                QStringLiteral("29045678")};
    copy.materialNumber = copy.erp.barCode;
    return copy;
}

data::EarlierCopy earlier(const char* copyNumber, const char* number, const char* branch = "NORD") {
    return {QString::fromUtf8(copyNumber),
            QString::fromUtf8(number),
            QStringLiteral("29045678"),
            QStringLiteral("1001"),
            {QString::fromUtf8(branch), QStringLiteral("BØRN"), QString(), QString()}};
}

struct Case {
    const char* what;
    QList<data::EarlierCopy> earlier;
    QList<station::WorkNoteCopy> lines;
    QStringList numbers;
};

TEST(EarlierNumbersTest, ACopyKeepsItsNumberWhereItIsPlainlyTheEarlierCopyAndNoNumberGoesToTwo) {
    const Case cases[] = {
        {"a copy number on two lines",
         {earlier("X", "N1"), earlier("X", "N2")},
         {line("X", ""), line("X", "")},
         {"N1", "N2"}},
        {"one number on two earlier copies, as an older import left them",
         {earlier("X", "N1"), earlier("X", "N1")},
         {line("X", ""), line("X", "")},
         {"N1", ""}},
        {"lines without a copy number, known by what else the ERP says",
         {earlier("", "N1", "NORD"), earlier("", "N2", "SYD")},
         {line("", "", "SYD"), line("", "", "NORD"), line("", "", "VEST")},
         {"N2", "N1", ""}},
        {"a collection code corrected in the ERP",
         {earlier("X", "N1", "NORD")},
         {line("X", "", "SYD")},
         {"N1"}},
        {"one earlier copy, and two lines of its copy number that differ from it",
         {earlier("X", "N1", "NORD")},
         {line("X", "", "SYD"), line("X", "", "VEST")},
         {"", ""}},
        {"two earlier copies of the copy number, and a line that differs from both",
         {earlier("X", "N1", "NORD"), earlier("X", "N2", "SYD")},
         {line("X", "", "VEST")},
         {""}},
        {"an earlier number that another line now has as its bar code",
         {earlier("X", "N1")},
         {line("Y", "N1"), line("X", "")},
         {"N1", ""}},
        {"a line that has a bar code now", {earlier("X", "N1")}, {line("X", "B1")}, {"B1"}},
        {"a copy the ERP no longer has, and one it added",
         {earlier("X", "N1"), earlier("Y", "N2")},
         {line("Y", ""), line("Z", "")},
         {"N2", ""}},
    };
    for (const Case& c : cases) {
        QList<station::WorkNoteCopy> lines = c.lines;
        station::keepEarlierNumbers(lines, c.earlier);
        QStringList numbers;
        for (const station::WorkNoteCopy& copy : lines)
            numbers << copy.materialNumber;
        EXPECT_EQ(numbers, c.numbers) << c.what;
    }
}

} // namespace
