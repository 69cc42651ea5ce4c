#pragma once

#include "data/TitleRow.h"

#include <QString>

namespace etiketpost::data {

// The texts of a title, made from its row; none reads the database.

// What the label text of a title carries beside author, title, series and supplement.
struct TitleLabelOptions {
    bool shelfMark = false;     // the classification (dk5) on a line of its own; "sk" never
    bool volumePart = false;    // " - " and the volume part (245g) after the title: "Bindtal"
    bool childrensCode = false; // the children's code, before the classification
    bool lixLine = false;       // the easy-reading line at the end
};

// The label text: the classification line, the author, the title, the series and "+ " and the
// supplement, each on a line of its own (lines end with CR), the parts the options leave out and the
// empty ones left out with their line; empty when the title is not there.
QString titleLabelText(const TitleRow& title, const TitleLabelOptions& options);

// The look-ups of one column of the title. Each gives an empty text for a faust shorter than a faust
// number, as those are never looked up.

// The week of the national bibliography as stored, yyww.
QString titleDbfUge(const TitleRow& title);
QString titleDk5(const TitleRow& title);
QString titleMainTitle(const TitleRow& title);
// The author with given names first ("Andersen, H.C." gives "H.C. Andersen"), trimmed.
QString titleAuthor(const TitleRow& title);

} // namespace etiketpost::data
