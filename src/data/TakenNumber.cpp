/*
 * Maps the outcome of a number take to the operator's message; only the server error message has
 * further text inserted, the server's own.
 */
#include "data/TakenNumber.h"

#include "data/OperatorTexts.h"

namespace etiketpost::data {

QString TakenNumber::message() const {
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::UsedUp:
        return texts::numbersUsedUp;
    case Failure::LockTimeout:
        return texts::seriesHeldElsewhere;
    case Failure::ServerError:
        return texts::numberNotTaken.arg(serverText);
    }
    return {};
}

} // namespace etiketpost::data
