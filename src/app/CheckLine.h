#pragma once

#include <QString>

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
