#pragma once

#include <QString>

// What the ERP layer says to the operator.
namespace etiketpost::erp::texts {

inline const QString erpNotReached = QStringLiteral("Kan ikke få forbindelse til ERP-serveren %1: %2");
inline const QString erpSilent =
    QStringLiteral("ERP-serveren %1 svarer ikke (ventet %2 sekunder). Intet er ændret. Prøv igen om lidt.");
inline const QString erpQueryFailed = QStringLiteral("ERP-serveren %1 svarede med en fejl: %2");

} // namespace etiketpost::erp::texts
