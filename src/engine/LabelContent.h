#pragma once

#include "data/CustomerLabelProfile.h"
#include "data/TitleRow.h"
#include "engine/CopyLabelRecord.h"
#include "engine/Station.h"

#include <QDate>
#include <QFont>
#include <QString>
#include <optional>

namespace etiketpost::data {
class TDM;
struct ScanReads;
} // namespace etiketpost::data

namespace etiketpost::engine {

// What one copy's label is filled from: the effective label type, the copy, the customer, the option
// boxes and today's date, with the copy's title read once, when a layout or the reminders first ask
// for it (once in the scan, whose reads it shares).
class LabelContent {
public:
    LabelContent(data::TDM& dm, data::ScanReads& reads, Station& station, const QString& type,
                 const CopyLabelRecord& record, const data::CustomerLabelProfile& profile,
                 const LabelOptions& options, const QDate& today, bool useCustomerTitleInfo);

    const QString& type() const { return type_; }
    const CopyLabelRecord& record() const { return record_; }
    const data::CustomerLabelProfile& profile() const { return profile_; }
    const LabelOptions& options() const { return options_; }
    const QDate& today() const { return today_; }

    // The title with its classification, volume part, children's code and easy-reading text as the
    // option boxes and the customer ask.
    QString titleText();
    // The standard label's text: the order line's own title when the customer's title info is used.
    QString standardTitleText();
    QString dbfWeekText();
    // The title's week of publication as full year/week.
    QString dbfUgeText();
    // The copy's title row; its texts are empty when the title table has none.
    const data::TitleRow& title();
    // The line the text's end falls on, wrapped in the font to the width as the screen shows it; the
    // station's measuring surface shows the text so wrapped.
    int lastWrappedLine(const QString& text, const QFont& font, double widthMm);

private:
    data::TDM& dm_;
    data::ScanReads& reads_;
    Station& station_;
    QString type_;
    const CopyLabelRecord& record_;
    const data::CustomerLabelProfile& profile_;
    const LabelOptions& options_;
    QDate today_;
    bool useCustomerTitleInfo_;
    std::optional<data::TitleRow> title_;
};

} // namespace etiketpost::engine
