#pragma once

#include <QString>

// What the engine tells the operator and writes in the station's displays, in the station's own words.
// %1, %2, ... stand for what each text names.
namespace etiketpost::engine::texts {

// Messages and questions.
inline const QString noLabelType = QStringLiteral("Der er ikke angivet på denne kunde. Kundenummer: %1");
inline const QString unknownLabelType = QStringLiteral("Ukendt labeltype: %1");
inline const QString classificationReminder =
    QStringLiteral("Bemærk - skal have ekstra klassemærke monteret.");
inline const QString noLibraryNumber =
    QStringLiteral("Mangler biblioteksnummer på denne kunde. Chippen må IKKE bruges");
inline const QString tagWriteFailedCaption = QStringLiteral("Fejl ved skrivning");
inline const QString tagWriteFailed =
    QStringLiteral("Materialenummer IKKE skrevet korrekt i chip. Prøv igen ?");
inline const QString labelStillWaiting = QStringLiteral("Etiketten til materialenummer %1 venter stadig på "
                                                        "printeren %2. Vil du annullere den og udskrive "
                                                        "etiketten igen?");
inline const QString tagNotWritten =
    QStringLiteral("Etiketten til materialenummer %1 er udskrevet, men chippen "
                   "er ikke skrevet. Vil du udskrive etiketten igen? Vælg Nej "
                   "for kun at skrive chippen.");
// A label that never printed, and one still waiting: for one copy and for several (%1 the numbers, %2
// the printer, %3 the print system's reason after a colon, or nothing).
inline const QString labelNotPrinted =
    QStringLiteral("Etiketten til materialenummer %1 blev ikke udskrevet på "
                   "printeren %2%3. Scan den igen, når printeren virker.");
inline const QString labelsNotPrinted =
    QStringLiteral("Etiketterne til materialenumrene %1 blev ikke udskrevet "
                   "på printeren %2%3. Scan dem igen, når printeren virker.");
inline const QString labelOverdue =
    QStringLiteral("Etiketten til materialenummer %1 er endnu ikke udskrevet på "
                   "printeren %2%3. Bogen tælles som klargjort, når etiketten er "
                   "udskrevet.");
inline const QString labelsOverdue =
    QStringLiteral("Etiketterne til materialenumrene %1 er endnu ikke udskrevet "
                   "på printeren %2%3. Bøgerne tælles som klargjort, når "
                   "etiketterne er udskrevet.");
// The first material numbers of many (%1) and how many more there are (%2); all of them (%1 their count,
// %2 one a line).
inline const QString moreNumbers = QStringLiteral("%1 og %2 andre");
inline const QString allNumbers = QStringLiteral("Alle %1 materialenumre:\n%2");
inline const QString journalUnreadable =
    QStringLiteral("Stationens journal over etiketter i printerkøen, %1, kan ikke læses og er lagt til side "
                   "som %2. Etiketter, der var i køen, da stationen sidst stoppede, er måske ikke talt som "
                   "klargjort: scan deres VM labels igen.");
inline const QString journalNotWritten =
    QStringLiteral("Stationens journal over etiketter i printerkøen, %1, kan ikke skrives: %2.");
// Another station holds the journal (%2: who, as journalHolder says it).
inline const QString journalHeldElsewhere =
    QStringLiteral("Stationens journal over etiketter i printerkøen, %1, bruges af en anden station "
                   "(%2). Etiketpost kan ikke starte på den samme journal: luk den anden station, eller "
                   "giv denne station sin egen journal med Journal under [Printing] i konfigurationen.");
inline const QString journalHolder = QStringLiteral("proces %1 på %2");
inline const QString journalLockNotMade = QStringLiteral("låsefilen %1 kan ikke oprettes");

// Lines of the RFID log.
inline const QString removeTag = QStringLiteral("Fjern tag fra læsefeltet");
inline const QString tagCountStatus = QStringLiteral("RFID optælling - status: %1");
inline const QString tagWritten = QStringLiteral("RFID skrevet - status: %1  Tid: %2");

} // namespace etiketpost::engine::texts
