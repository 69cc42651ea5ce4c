#pragma once

#include "data/OrderDatabaseSettings.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace etiketpost::board {

// The floor board's settings from its INI file. Holds a password and the access token: never show or
// log it.
struct BoardConfig {
    // The board's own user, which may only read. The station's user would do, but must not: the board
    // refuses a user that can write.
    data::OrderDatabaseSettings orderDatabase = boardDatabaseDefaults();
    // Only this machine reaches the board unless another address is configured.
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    quint16 port = 8090;
    // Asked of every request when set (as a bearer token, or as the password of HTTP basic login).
    QString accessToken;
    // How often the board reads the order database and the print systems.
    int refreshSeconds = 2;
    // The CUPS servers whose queues are shown: a host, a host:port or a local socket path each. Empty:
    // the print system this machine prints on.
    QStringList printServers;

    static data::OrderDatabaseSettings boardDatabaseDefaults();
    // The INI file: ETIKETPOST_BOARD_CONFIG when set, else etiketpost-board.ini beside the program when
    // it stands there, else /etc/etiketpost/etiketpost-board.ini.
    static QString path();
    // The settings of that file; a missing file or key keeps its default. A file the board cannot read
    // as written (a line of the kinds IniFile refuses, a number that is none) or a value it cannot use
    // (an address that is none, a port out of range) throws StationError naming the key.
    static BoardConfig load(const QString& iniPath);
};

} // namespace etiketpost::board
