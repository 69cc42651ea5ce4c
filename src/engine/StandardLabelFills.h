#pragma once

namespace etiketpost::labels {
class LabelLayout;
} // namespace etiketpost::labels

namespace etiketpost::engine {

class LabelContent;

// The standard layout family: types beginning with "1", "a" and "5" and their RFID variants. Each
// fill sets every property that any type of its layout changes, so nothing stays from the label before.

// TBibLabel, types beginning with "1".
void fillStandardLabel(labels::LabelLayout& layout, LabelContent& content);
// Trfid_1_lille: "rfid_1gf", "rfid_1hels", "rfid_1h".
void fillSmallRfidLabel(labels::LabelLayout& layout, LabelContent& content);
// Trfid_1_stor: "rfid_1", "rfid_1a", "rfid_1-d".
void fillLargeRfidLabel(labels::LabelLayout& layout, LabelContent& content);
// TBibLabel4, types beginning with "a".
void fillAlarmLabel(labels::LabelLayout& layout, LabelContent& content);
// TBibLabel5 and Trfid_5, types beginning with "5" and "rfid_5", "rfid_5ods".
void fillRichFirstLineLabel(labels::LabelLayout& layout, LabelContent& content);

} // namespace etiketpost::engine
