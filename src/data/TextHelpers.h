#pragma once

#include <QChar>
#include <QString>

namespace etiketpost::data {

// Free functions on station text; none keeps state or touches the database.

// A backslash before every backslash and every double quote, for a double-quoted MySQL literal.
QString EscapeSql(const QString& text);
// Leading blanks off; trailing blanks and underscores off; leading underscores stay.
QString TrimBlanks(const QString& text);
// Every character below code 32 removed.
QString StripControlChars(const QString& text);
// The modulus-11 check digit of a 9-character number; empty for any other length.
// Throws ConversionError when a character is not a digit.
QString MaterialCheckDigit(const QString& nineDigits);
// 12345678 -> "1 234 567 8"; any other length unchanged.
QString FormatFaust(const QString& faust);
// "1905" -> "2019/05", "7601" -> "1976/01"; any other length unchanged. Throws ConversionError.
QString FormatDbfUge(const QString& yearWeek);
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
// The first character that Windows-1252 has no byte for, empty when there is none. The order
// database's latin1 columns, the plotter file and the reader plug-in all hold Windows-1252 text.
QString firstCharacterOutsideWindows1252(const QString& text);

} // namespace etiketpost::data
