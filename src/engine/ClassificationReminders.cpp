/*
 * Decides from the label type, the copy's afdeling and the title's dk5 whether the operator is
 * reminded; the note follows that test alone, while the alarm for a school copy also needs more
 * than one copy row.
 */
#include "engine/ClassificationReminders.h"

#include "data/CatalogueTerms.h"
#include "data/TitleTexts.h"
#include "engine/CopyLabelRecord.h"
#include "engine/LabelContent.h"
#include "engine/Operator.h"
#include "engine/OperatorTexts.h"
#include "engine/Station.h"

namespace etiketpost::engine {

namespace {

bool isDorir(const QString& type) {
    return type == QLatin1String("1dorir") || type == QLatin1String("rfid_1dorir");
}

// "sk" and "kfs" stand for no classification mark.
bool hasClassificationMark(const QString& dk5) {
    return !dk5.isEmpty() && dk5 != data::placeholderShelfMark && dk5 != QLatin1String("kfs");
}

} // namespace

void runClassificationReminders(LabelContent& content, Operator& op, Station& station) {
    const CopyLabelRecord& record = content.record();
    const QString& afdeling = record.location.afdeling;
    const bool book = afdeling == QLatin1String("bog");
    const bool school = afdeling == QLatin1String("sko");
    const bool marked =
        isDorir(content.type()) && (book || school) && hasClassificationMark(data::titleDk5(content.title()));

    // A copy labelled for a named customer has copyRows 1, so a school copy then gets the note
    // without the alarm.
    if (marked && (book || record.copyRows > 1))
        op.showAlarm(texts::classificationReminder, true);
    // Cleared for unmarked copies too, or the note of an earlier copy would stay.
    station.setClassificationReminderVisible(false);
    if (marked)
        station.setClassificationReminderVisible(true);
}

} // namespace etiketpost::engine
