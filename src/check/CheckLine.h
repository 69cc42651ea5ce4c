#pragma once

#include "check/OperatorTexts.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace etiketpost::check {

// One line of the station check: what was checked, and what was found or what is wrong and how to
// mend it. Never carries a password.
struct CheckLine {
    QString subject;
    bool ok = false;
    QString text;
};

// The text as a sentence of its own: a full stop after it unless it has one.
inline QString asSentence(const QString& text) {
    return text.endsWith(u'.') ? text : text + u'.';
}

inline CheckLine checkPassed(const QString& subject, const QString& text) {
    return {subject, true, text};
}

inline CheckLine checkFailed(const QString& subject, const QString& text) {
    return {subject, false, text};
}

// A failed line when Qt's SQL driver for a database is not installed, naming the package that brings it.
inline std::optional<CheckLine> missingSqlDriver(const QString& subject, const QString& driver,
                                                 const QString& database, const QString& package) {
    if (QSqlDatabase::isDriverAvailable(driver))
        return std::nullopt;
    return checkFailed(subject, texts::sqlDriverMissing.arg(database, driver, package));
}

} // namespace etiketpost::check
