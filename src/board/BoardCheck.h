#pragma once

#include <QList>
#include <QString>

namespace etiketpost::board {

// One line of the board's check: what was checked, and what was found or what is wrong and how to mend
// it. Never carries a password or the access token.
struct BoardCheckLine {
    QString subject;
    bool ok = false;
    QString text;
};

// Checks, without serving, whether the board can work: its configuration file, the order database with
// a user that may only read, one reading of everything the page shows, and each print system.
QList<BoardCheckLine> checkBoard(const QString& configPath);

// "OK    subject: text" or "FEJL  subject: text", as the station's check writes its lines.
QString formatBoardCheckLine(const BoardCheckLine& line);

} // namespace etiketpost::board
