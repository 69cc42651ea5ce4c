#pragma once

#include <QString>

// What the data layer tells the operator, in the station's own words. %1, %2, ... stand for what each
// text names.
namespace etiketpost::data::texts {

// The shared number series.
inline const QString numbersUsedUp =
    QStringLiteral("Kan ikke tildele materialenummer. Måske ikke flere ledige numre ?");
inline const QString seriesHeldElsewhere = QStringLiteral("Kan ikke tildele materialenummer: nummerserien er "
                                                          "optaget af en anden station. Prøv igen om lidt.");
inline const QString numberNotTaken = QStringLiteral("Kan ikke tildele materialenummer: %1");
inline const QString numbersLeft = QStringLiteral("%1 numre tilbage");

// The order database.
inline const QString orderDatabaseSilent = QStringLiteral("Ordredatabasen svarer ikke.");
// The main connection's server, %1 its host:port (or socket), let a statement wait out the read time-out.
inline const QString orderDatabaseNotAnswering = QStringLiteral("Ordredatabasen på %1 svarer ikke.");
// The main connection's server, %1 as above, dropped the connection during a statement.
inline const QString orderDatabaseConnectionDropped =
    QStringLiteral("Forbindelsen til ordredatabasen på %1 blev afbrudt. Prøv igen.");
// A node of the cluster, %1 its host:port.
inline const QString clusterNodeNotAnswering = QStringLiteral("Ordredatabasens node %1 svarer ikke.");
inline const QString clusterNodeNotPrimary =
    QStringLiteral("Ordredatabasens node %1 er skilt fra klyngens flertal (ikke Primary).");
// %2 the node's state ("Joining", ...).
inline const QString clusterNodeNotServing =
    QStringLiteral("Ordredatabasens node %1 er ikke klar: den er %2, ikke Synced.");
inline const QString clusterNodeStoppedServing = QStringLiteral(
    "Ordredatabasens node %1 tager ikke imod forespørgsler nu: den er skilt fra klyngens flertal "
    "eller endnu ikke i takt med den.");
// The series row waited out the lock-wait time on a cluster node, where a take holds it for one statement
// only: the cluster held the commit back, as it does while a node it has not yet given up is silent.
inline const QString clusterHeldTheSeriesBack = QStringLiteral(
    "ordredatabasens node %1 venter på en anden node i klyngen, som ikke svarer. Prøv igen om lidt.");
// %1 the server that does not belong, host:port.
inline const QString hostListNotOneCluster =
    QStringLiteral("Host nævner flere servere, men %1 er ikke en node i samme klynge som de andre. Skriv én "
                   "server i Host, eller noderne i én klynge.");
// A goods-flow label's turn on a cluster. %1 the nodes the station reached, %2 the cluster's members, %3
// what is wrong with the others (the texts above).
inline const QString turnWithoutMajority = QStringLiteral(
    "Denne VM label kan ikke behandles nu: stationen når kun %1 af ordredatabasens %2 noder, og "
    "det kræver flertallet. %3 Prøv igen om lidt.");
// %1 what is wrong with the nodes the station lists.
inline const QString clusterWithoutQuorum = QStringLiteral(
    "Denne VM label kan ikke behandles nu: ordredatabasens klynge har ikke flertal. %1 Prøv igen, "
    "når klyngen kører igen.");
// %1 the nodes Host lists, %2 the cluster's members, %3 the members' addresses.
inline const QString hostListShortOfMajority = QStringLiteral(
    "Denne VM label kan ikke behandles: Host nævner kun %1 af ordredatabasens %2 noder, og det "
    "kræver flertallet. Skriv klyngens noder i Host: %3.");
inline const QString copyHeldElsewhere =
    QStringLiteral("Eksemplar %1 behandles på en anden station. Prøv igen om lidt.");
inline const QString columnCannotHoldCharacter =
    QStringLiteral("Feltet %1 har tegnet \"%2\", som databasen ikke kan gemme.");
inline const QString columnTooShort = QStringLiteral("Feltet %1 har %2 tegn; der er kun plads til %3.");
// %1 the order (work-note) number, %2 the copies read back, %3 the copies inserted.
inline const QString copiesNotStoredWhole =
    QStringLiteral("Ordre %1 fik %2 eksemplarer i stedet for %3. Intet er ændret.");

// The configuration file.
inline const QString configIsFolder =
    QStringLiteral("%1 er en mappe, ikke en fil. Peg på konfigurationsfilen selv.");
inline const QString configUnreadable =
    QStringLiteral("%1 kan ikke læses af denne bruger. Giv stationens bruger ret til at læse den.");
// %1 the file, %2 the group, %3 the key, %4 what it says, %5 what is wrong with it, %6 and %7 the range.
inline const QString settingNotANumber =
    QStringLiteral("%1: [%2] %3=%4 %5. Skriv et helt tal fra %6 til %7.");
// A line of the file that cannot be read as written: %1 the file, %2 the line's number, %3 what is
// wrong. The texts never repeat a value: it may be a password.
inline const QString iniLineProblem = QStringLiteral("%1, linje %2: %3");
inline const QString iniGroupNotClosed =
    QStringLiteral("gruppens overskrift mangler sit \"]\". Skriv den som [Gruppe] på en linje for sig.");
inline const QString iniNotKeyValue = QStringLiteral(
    "linjen er hverken [Gruppe], Nøgle=værdi eller en kommentar (; eller # forrest). Ret eller slet linjen.");
// %1 the group, %2 the key, %3 the line it stands on first.
inline const QString iniKeyTwice =
    QStringLiteral("[%1] %2 står også på linje %3. Slet den ene, så det er klart, hvilken der gælder.");
// %1 the group, %2 the key, %3 what is wrong with its value.
inline const QString iniValueProblem = QStringLiteral("[%1] %2: %3");
inline const QString iniQuoteNotClosed =
    QStringLiteral("værdien har et anførselstegn (\"), som ikke lukkes på linjen, så resten af filen ville "
                   "blive læst som en del af den. Skriv \\\" for hvert anførselstegn i værdien.");
inline const QString iniTrailingBackslash =
    QStringLiteral("værdien ender med \\, som ville tage den næste linje med. Skriv \\\\ for en omvendt "
                   "skråstreg (eller / i en sti).");
// %1 the letter after the backslash.
inline const QString iniUnknownEscape =
    QStringLiteral("værdien har \\%1, som ville blive læst som ingenting. Skriv \\\\ for en omvendt "
                   "skråstreg (eller / i en sti).");
inline const QString numberOutOfRange = QStringLiteral("er uden for det tilladte");
inline const QString notAWholeNumber = QStringLiteral("er ikke et helt tal");

} // namespace etiketpost::data::texts
