#include "data/TakenNumber.h"

namespace etiketpost::data {

QString TakenNumber::message() const {
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::UsedUp:
        return QStringLiteral("Kan ikke tildele materialenummer. Måske ikke flere ledige numre ?");
    case Failure::LockTimeout:
        return QStringLiteral(
            "Kan ikke tildele materialenummer: nummerserien er optaget af en anden station. "
            "Prøv igen om lidt.");
    case Failure::ServerError:
        return QStringLiteral("Kan ikke tildele materialenummer: ") + serverText;
    }
    return {};
}

} // namespace etiketpost::data
