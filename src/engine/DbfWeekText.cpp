#include "engine/DbfWeekText.h"

#include "data/TDM.h"

namespace etiketpost::engine {

QString DbfWeekText(data::TDM& dm, const QString& faust) {
    const QString yearWeek = dm.GetDbfUge(faust);
    if (yearWeek.size() != 4)
        return yearWeek;
    return yearWeek.mid(2, 2) + u'/' + yearWeek.left(2);
}

} // namespace etiketpost::engine
