#include "engine/LabelContent.h"

#include "data/CatalogueFormats.h"
#include "data/TDM.h"
#include "data/TextHelpers.h"
#include "data/TitleStore.h"
#include "data/TitleTexts.h"
#include "engine/DbfWeekText.h"
#include "labels/render/TextBoxGeometry.h"

namespace etiketpost::engine {

namespace {

bool isYes(const QString& flag) {
    return data::FoldAsciiLower(flag) == QStringLiteral("j");
}

} // namespace

LabelContent::LabelContent(data::TDM& dm, data::ScanReads& reads, Station& station, const QString& type,
                           const CopyLabelRecord& record, const data::CustomerLabelProfile& profile,
                           const LabelOptions& options, const QDate& today, bool useCustomerTitleInfo)
    : dm_(dm), reads_(reads), station_(station), type_(type), record_(record), profile_(profile),
      options_(options), today_(today), useCustomerTitleInfo_(useCustomerTitleInfo) {}

const data::TitleRow& LabelContent::title() {
    if (!title_)
        title_ = data::TitleStore(dm_.connection(), &reads_).byFaust(record_.faust);
    return *title_;
}

QString LabelContent::titleText() {
    return data::titleLabelText(title(), {.shelfMark = true,
                                          .volumePart = options_.bindtal,
                                          .childrensCode = isYes(profile_.bornekode),
                                          .lixLine = isYes(profile_.lixlet)});
}

QString LabelContent::standardTitleText() {
    return useCustomerTitleInfo_ ? dm_.CopyBibText(record_.id) : titleText();
}

QString LabelContent::dbfWeekText() {
    return DbfWeekText(title());
}

QString LabelContent::dbfUgeText() {
    return data::FormatDbfUge(data::titleDbfUge(title()));
}

int LabelContent::lastWrappedLine(const QString& text, const QFont& font, double widthMm) {
    station_.showMeasuredText(text, font, widthMm);
    return labels::lastWrappedLine(text, font, widthMm);
}

} // namespace etiketpost::engine
