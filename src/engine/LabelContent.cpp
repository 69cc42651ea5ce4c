#include "engine/LabelContent.h"

#include "data/TDM.h"
#include "data/TextHelpers.h"
#include "engine/DbfWeekText.h"

namespace etiketpost::engine {

namespace {

bool isYes(const QString& flag) {
    return data::FoldAsciiLower(flag) == QStringLiteral("j");
}

} // namespace

LabelContent::LabelContent(data::TDM& dm, Station& station, const QString& type,
                           const CopyLabelRecord& record, const CustomerLabelProfile& profile,
                           const LabelOptions& options, const QDate& today, bool useCustomerTitleInfo)
    : dm_(dm), station_(station), type_(type), record_(record), profile_(profile), options_(options),
      today_(today), useCustomerTitleInfo_(useCustomerTitleInfo) {}

QString LabelContent::titleText() {
    if (!titleText_)
        titleText_ = dm_.TitleLabelText(record_.faust, true, options_.bindtal, isYes(profile_.bornekode),
                                        isYes(profile_.lixlet));
    return *titleText_;
}

QString LabelContent::standardTitleText() {
    return useCustomerTitleInfo_ ? dm_.CopyBibText(record_.id) : titleText();
}

QString LabelContent::dbfWeekText() {
    return DbfWeekText(dm_, record_.faust);
}

QString LabelContent::dbfUgeText() {
    return data::FormatDbfUge(dm_.GetDbfUge(record_.faust));
}

int LabelContent::lastWrappedLine(const QString& text, const QFont& font, double widthMm) {
    return station_.lastWrappedLine(text, font, widthMm);
}

} // namespace etiketpost::engine
