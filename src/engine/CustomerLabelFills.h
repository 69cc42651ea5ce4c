#pragma once

class LabelContent;
class LabelLayout;

// The layouts made for single customers, named after the customer in the label type.

// TBiblabel13: "vuzuzid".
void fillVuzuzidLabel(LabelLayout& layout, LabelContent& content);
// TBibLabel10: types beginning with "veroriz".
void fillVerorizLabel(LabelLayout& layout, LabelContent& content);
// TBibLabel11: "vuzuzid-sk"; its bar code carries the faust number.
void fillVuzuzidSchoolLabel(LabelLayout& layout, LabelContent& content);
// TBibLabel3 and Trfid_halsnas: types beginning with "vevedav" and "rfid_vevedav".
void fillVevedavLabel(LabelLayout& layout, LabelContent& content);
// TBibLabel6 and Trfid_zavuzo: "zavuzo" and "rfid_zavuzo".
void fillZavuzoLabel(LabelLayout& layout, LabelContent& content);
// TBibLabel9: types beginning with "fif-".
void fillFifLabel(LabelLayout& layout, LabelContent& content);
// TBibLabel7: "århus-sk".
void fillAarhusSchoolLabel(LabelLayout& layout, LabelContent& content);
// TgsLabel: the review label, "gennemsyn".
void fillReviewLabel(LabelLayout& layout, LabelContent& content);
// TBibLabel2 and Trfid_glos: "glos" and "rfid_glos".
void fillGlosLabel(LabelLayout& layout, LabelContent& content);
// TBibLabel8 and Trfid_balk: "balk" and "rfid_balk".
void fillBalkLabel(LabelLayout& layout, LabelContent& content);
