#include "engine/DbfWeekText.h"

#include "data/TitleTexts.h"

namespace etiketpost::engine {

QString DbfWeekText(const data::TitleRow& title) {
    const QString yearWeek = data::titleDbfUge(title);
    if (yearWeek.size() != 4)
        return yearWeek;
    return yearWeek.mid(2, 2) + u'/' + yearWeek.left(2);
}

} // namespace etiketpost::engine
