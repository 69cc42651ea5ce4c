/*
 * Danish message templates and fragments that callers complete with QString::arg, so the order of
 * the arguments must follow the placeholder numbers. Being inline, each text is one object for the
 * whole program, however many files include it.
 */
#pragma once

#include <QString>

// What the spine jobs tell the operator, in the station's own words. %1, %2, ... stand for what each
// text names.
namespace etiketpost::spine::texts {

inline const QString faultyJob = QStringLiteral("Der er noget galt med en af linierne. Ret og prøv igen.");
inline const QString jobBreaksPlotterRecord =
    QStringLiteral("Feltet %1 i linien med faust %2 har et tegn, som "
                   "plotteren ikke kan få (; eller linjeskift). Ret og "
                   "prøv igen.");
inline const QString tooManyCopies =
    QStringLiteral("Antal i linien med faust %1 er %2, men der kan højst laves %3 "
                   "eksemplarer af en linie. Ret og prøv igen.");
inline const QString jobDeletedElsewhereBeforePlot =
    QStringLiteral("Linien med faust %1 er slettet fra en anden station. Tryk Opdater og prøv igen.");
inline const QString editOfDeletedJob =
    QStringLiteral("Linien med faust %1 er slettet fra en anden station. Din rettelse er ikke gemt.");
inline const QString editOfChangedJob =
    QStringLiteral("Linien med faust %1 er ændret fra en anden station, efter "
                   "at den blev læst her. Din rettelse er ikke gemt; linien er "
                   "læst igen.");
inline const QString jobNotSaved = QStringLiteral("Linien med faust %1 kan ikke gemmes. %2");
// The singular has its own text without a placeholder, because both the noun and the verb's object
// change in Danish.
inline const QString oneJobKept =
    QStringLiteral("Der er kommet 1 ny linie til, siden listen blev læst. Den er ikke slettet.");
inline const QString jobsKept =
    QStringLiteral("Der er kommet %1 nye linier til, siden listen blev læst. De er ikke slettet.");
// Filled with both values in one arg call, so a "%2" inside the first value is not taken for a
// placeholder.
inline const QString plotterCannotTakeCharacter =
    QStringLiteral("Linien med faust %1 har tegnet \"%2\", som "
                   "plotteren ikke kan få. Ret linien og prøv igen.");
inline const QString plotterFileNotWritten = QStringLiteral("Plotterfilen %1 kunne ikke skrives: %2");
// This reason and the next start in lower case because they follow the colon in
// plotterFileNotWritten.
inline const QString diskFull = QStringLiteral("disken er fuld");
inline const QString fileSizeLimit =
    QStringLiteral("filen er større, end systemet tillader (grænsen for filers størrelse)");
// Not a message: RefetchTitle compares a title's dk5 with it, so a changed wording would let this
// text be saved as a shelf mark.
inline const QString noClassMark = QStringLiteral("Uden klassemærke");

} // namespace etiketpost::spine::texts
