#pragma once

#include <QChar>
#include <QString>

namespace etiketpost::data {

// Free functions on station text; none keeps state or touches the database.

// Leading blanks off; trailing blanks and underscores off; leading underscores stay.
QString TrimBlanks(const QString& text);
// Every character below code 32 removed.
QString StripControlChars(const QString& text);
// "Andersen, H.C." -> "H.C. Andersen": the text from the second character after the first comma (at
// most 99 characters), a blank and the text before the comma, trimmed; a name without a comma unchanged.
QString InvertName(const QString& name);
// The first "#" becomes a CR, and at most 999 characters follow it; a text without "#" unchanged.
QString HashToLineBreak(const QString& text);
QString ReplaceChar(const QString& text, QChar from, QChar to);
// Folds only A to Z to lower case; Danish capitals stay as they are.
QString FoldAsciiLower(const QString& text);
// The text as a whole number, or ConversionError with the conversion's own wording.
int ToInteger(const QString& text);

} // namespace etiketpost::data
