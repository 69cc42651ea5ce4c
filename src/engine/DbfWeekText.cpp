#include "DbfWeekText.h"

#include "TDM.h"

QString DbfWeekText(TDM& dm, const QString& faust) {
    const QString yearWeek = dm.GetDbfUge(faust);
    if (yearWeek.size() != 4)
        return yearWeek;
    return yearWeek.mid(2, 2) + u'/' + yearWeek.left(2);
}
