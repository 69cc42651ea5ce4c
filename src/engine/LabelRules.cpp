#include "engine/LabelRules.h"

#include "engine/CustomerLabelFills.h"
#include "engine/StandardLabelFills.h"

namespace etiketpost::engine {

namespace {

using Match = LabelRule::Match;

// Tested in this order; no type matches two rows. Types are compared as text, character for character.
const LabelRule labelRules[] = {
    {Match::Equals, {"vuzuzid"}, "TBiblabel13", false, fillVuzuzidLabel},
    {Match::BeginsWith, {"veroriz"}, "TBibLabel10", false, fillVerorizLabel},
    {Match::Equals, {"vuzuzid-sk"}, "TBibLabel11", false, fillVuzuzidSchoolLabel},
    {Match::BeginsWith, {"vevedav"}, "TBibLabel3", false, fillVevedavLabel},
    {Match::BeginsWith, {"rfid_vevedav"}, "Trfid_halsnas", false, fillVevedavLabel},
    {Match::Equals, {"zavuzo"}, "TBibLabel6", false, fillZavuzoLabel},
    {Match::Equals, {"rfid_zavuzo"}, "Trfid_zavuzo", true, fillZavuzoLabel},
    {Match::BeginsWith, {"fif-"}, "TBibLabel9", false, fillFifLabel},
    {Match::Equals, {"århus-sk"}, "TBibLabel7", false, fillAarhusSchoolLabel},
    {Match::Equals, {"gennemsyn"}, "TgsLabel", false, fillReviewLabel},
    {Match::BeginsWith, {"1"}, "TBibLabel", false, fillStandardLabel},
    {Match::Equals, {"rfid_1gf", "rfid_1hels", "rfid_1h"}, "Trfid_1_lille", true, fillSmallRfidLabel},
    {Match::Equals, {"rfid_1", "rfid_1a"}, "Trfid_1_stor", true, fillLargeRfidLabel},
    {Match::Equals, {"rfid_1-d"}, "Trfid_1_stor", false, fillLargeRfidLabel},
    {Match::BeginsWith, {"a"}, "TBibLabel4", false, fillAlarmLabel},
    {Match::Equals, {"glos"}, "TBibLabel2", false, fillGlosLabel},
    {Match::Equals, {"rfid_glos"}, "Trfid_glos", true, fillGlosLabel},
    {Match::Equals, {"balk"}, "TBibLabel8", false, fillBalkLabel},
    {Match::Equals, {"rfid_balk"}, "Trfid_balk", true, fillBalkLabel},
    {Match::BeginsWith, {"5"}, "TBibLabel5", false, fillRichFirstLineLabel},
    {Match::Equals, {"rfid_5", "rfid_5ods"}, "Trfid_5", true, fillRichFirstLineLabel},
};

} // namespace

bool LabelRule::matches(const QString& type) const {
    for (const char* literal : types) {
        if (!literal)
            break;
        const QString text = QString::fromUtf8(literal);
        if (match == Match::Equals ? type == text : type.startsWith(text))
            return true;
    }
    return false;
}

const LabelRule* findLabelRule(const QString& type) {
    for (const LabelRule& rule : labelRules)
        if (rule.matches(type))
            return &rule;
    return nullptr;
}

} // namespace etiketpost::engine
