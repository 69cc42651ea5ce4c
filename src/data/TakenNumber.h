#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace etiketpost::data {

// What taking a material number from the series gave: the number, or why there is none.
struct TakenNumber {
    enum class Failure {
        None,
        UsedUp,      // no usable series for the customer and none shared
        LockTimeout, // another station held the series lock longer than the station waits
        ServerError, // the server refused or did not answer
    };

    QString number;
    Failure failure = Failure::None;
    QString serverText; // the server's own text, with ServerError
    std::optional<qint64> sharedLeft; // the shared series' numbers left just after, when the take read them

    bool taken() const { return failure == Failure::None; }
    // What the operator is told when no number was taken; empty when one was.
    QString message() const;
};

// What taking several numbers at once gave: all of them, consecutive from one series, or why there are none.
struct TakenNumbers {
    QStringList numbers;
    TakenNumber::Failure failure = TakenNumber::Failure::None;
    QString serverText;
    std::optional<qint64> sharedLeft;

    bool taken() const { return failure == TakenNumber::Failure::None; }
    // The first number, or why there is none, as a take of one tells it.
    TakenNumber first() const { return {numbers.value(0), failure, serverText, sharedLeft}; }
};

} // namespace etiketpost::data
