#pragma once

#include <QString>

// What the station's flows tell the operator and write in its displays, in the station's own words.
// %1, %2, ... stand for what each text names.
namespace etiketpost::station::texts {

// A scan.
inline const QString goodsFlowLabelHeldElsewhere =
    QStringLiteral("Denne VM label behandles på en anden station. Prøv igen om lidt.");
inline const QString labelsAlreadyPrinted =
    QStringLiteral("Der er allerede udskrevet etiketter til dette materiale.");
inline const QString noCopyData =
    QStringLiteral("Ingen eksemplardata fundet. Måske ikke etiketpost materiale ??");
inline const QString titleNotCatalogued = QStringLiteral("Denne titel er endnu ikke katalogiseret");
inline const QString numbersLeftInSeries = QStringLiteral("Der er stadig %1 numrer tilbage i serien");

// The work-note import: its message, its errors and the lines of the progress memo.
inline const QString noLabelsForWorkNote = QStringLiteral("Ingen labels defineret for denne arbejdsseddel");
inline const QString workNoteRowRefused = QStringLiteral("Arbejdsseddel %1 kan ikke indlæses. Række %2: %3");
inline const QString barCodeRepeated = QStringLiteral(
    "Stregkoden %1 står også på række %2, og to eksemplarer kan ikke have samme materialenummer.");
inline const QString workNoteCopiesHeldElsewhere =
    QStringLiteral("Eksemplarerne på arbejdsseddel %1 behandles på en anden station. Intet er ændret. "
                   "Prøv igen om lidt.");
inline const QString searchingErp = QStringLiteral("Søger i Navision....");
inline const QString erpAnswered = QStringLiteral("Svar fra Nav");
inline const QString erpRowsFound = QStringLiteral("%1 poster funder");
inline const QString erpRowHit = QStringLiteral("Hit: %1 Kunde: %2");
inline const QString labelTypeFound = QStringLiteral("Labeltype fundet");
inline const QString nothingChanged = QStringLiteral("Intet er ændret.");
inline const QString printingWorkNoteCopy =
    QStringLiteral("Udskriver eksemplar nr: %1  Materiale: %2   Kunde: %3");
inline const QString closingErpQuery = QStringLiteral("Lukker Nav forespørgsel.");
inline const QString workNoteDone = QStringLiteral("Færdig.");

// Lines of the RFID log.
inline const QString readerPluginNotLoaded = QStringLiteral("RFID plug-in kan ikke indlæses: %1");
inline const QString readerInit = QStringLiteral("RFID Init: %1");
inline const QString readerReady = QStringLiteral("RFID klar");
inline const QString readerNotReady = QStringLiteral("RFID læser IKKE klar. Status kode: %1");
inline const QString tagWriteStatus = QStringLiteral("RFID Write: %1");
inline const QString tagsFound = QStringLiteral("%1 Tags fundet");
inline const QString tagsRead = QStringLiteral("RFID Read: %1");

// The station's configuration file.
inline const QString orderDatabaseGroupMissing = QStringLiteral(
    "%1 har ingen gruppe [OrderDatabase], så ordredatabasens standardværdier ville blive brugt. "
    "Tilføj [OrderDatabase] med Host, User og Password.");
inline const QString lockWaitOutlastsRead = QStringLiteral(
    "%1: [OrderDatabase] LockWaitTimeout=%2 skal være mindre end ReadTimeout=%3, så ventetiden på "
    "en lås ender, før forbindelsen opgives. Skriv et helt tal fra 1 til %4.");

} // namespace etiketpost::station::texts
