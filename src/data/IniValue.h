#pragma once

#include <QChar>
#include <QString>

namespace etiketpost::data {

// What keeps one value of an INI line from being read as its writer meant it.
enum class IniValueFault {
    None,
    UnclosedQuote,     // a '"' that no '"' closes on its line
    TrailingBackslash, // a '\' at the end, which Qt takes as "the value goes on on the next line"
    UnknownEscape,     // a '\' before a letter that is no escape, which Qt drops with the letter
};

struct IniValue {
    QString text;
    IniValueFault fault = IniValueFault::None;
    QChar escape; // the letter after '\' of an unknown escape
};

// One value as written after "key=", read by the quoting rules of Qt's INI files (QSettings): a '"'
// opens and closes quoted text, in which ';' and ',' are plain; a '\' starts an escape (\" \\ \t \n
// \xhh and the other C escapes); outside quotes a ';' starts a comment and blanks at either end are
// left out. Two departures, so that a value is never read as something else than written: a value that
// does not begin with '"' and holds a ';' (an ODBC connection string, a password) is taken whole,
// exactly as written; an unquoted ',' is part of the value (Qt would make a list of it). What Qt would
// read as something else (an open quote that swallows the lines after it, a line continued by a
// trailing '\', an escape it drops) is a fault, never a guess.
IniValue readIniValue(const QString& written);

} // namespace etiketpost::data
