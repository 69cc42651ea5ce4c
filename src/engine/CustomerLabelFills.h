#pragma once

namespace etiketpost::labels {
class LabelLayout;
} // namespace etiketpost::labels

namespace etiketpost::engine {

class LabelContent;

// The layouts made for single customers, named after the customer in the label type.

// TBiblabel13: "vuzuzid".
void fillVuzuzidLabel(labels::LabelLayout& layout, LabelContent& content);
// TBibLabel10: types beginning with "veroriz".
void fillVerorizLabel(labels::LabelLayout& layout, LabelContent& content);
// TBibLabel11: "vuzuzid-sk"; its bar code carries the faust number.
void fillVuzuzidSchoolLabel(labels::LabelLayout& layout, LabelContent& content);
// TBibLabel3 and Trfid_halsnas: types beginning with "vevedav" and "rfid_vevedav".
void fillVevedavLabel(labels::LabelLayout& layout, LabelContent& content);
// TBibLabel6 and Trfid_zavuzo: "zavuzo" and "rfid_zavuzo".
void fillZavuzoLabel(labels::LabelLayout& layout, LabelContent& content);
// TBibLabel9: types beginning with "fif-".
void fillFifLabel(labels::LabelLayout& layout, LabelContent& content);
// TBibLabel7: "århus-sk".
void fillAarhusSchoolLabel(labels::LabelLayout& layout, LabelContent& content);
// TgsLabel: the review label, "gennemsyn".
void fillReviewLabel(labels::LabelLayout& layout, LabelContent& content);
// TBibLabel2 and Trfid_glos: "glos" and "rfid_glos".
void fillGlosLabel(labels::LabelLayout& layout, LabelContent& content);
// TBibLabel8 and Trfid_balk: "balk" and "rfid_balk".
void fillBalkLabel(labels::LabelLayout& layout, LabelContent& content);

} // namespace etiketpost::engine
