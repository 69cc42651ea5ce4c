#pragma once

#include "data/OrderDatabaseSettings.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace etiketpost::board {

// What one client may hold of the board's web server. A client over a limit is refused before its
// request is read into memory.
struct HttpLimits {
    int connections = 256;          // below the 1 024 open files systemd gives a service
    int connectionsPerAddress = 32; // a wall screen's browser opens about six
    int idleTimeoutSeconds = 10;    // a connection that sends nothing for this long is closed
    int requestTimeoutSeconds = 10; // from the request line to the last header
    int requestLineBytes = 2048;
    int headerBytes = 8192;
    int bodyBytes = 0; // the board only reads: no request needs a body
};

// The floor board's settings from its INI file. Holds a password and the access token: never show or
// log it.
struct BoardConfig {
    // The board's own user, which may only read. The station's user would do, but must not: the board
    // refuses a user that can write.
    data::OrderDatabaseSettings orderDatabase = boardDatabaseDefaults();
    // Only this machine reaches the board unless another address is configured.
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    quint16 port = 8090;
    // The names a request's Host may give besides the address itself (and localhost on this machine's
    // address): a page reached under another name, as DNS rebinding does, is refused.
    QStringList hostNames;
    HttpLimits limits;
    // Asked of every request when set (as a bearer token, or as the password of HTTP basic login).
    QString accessToken;
    // Copies whose goods-flow label has not been counted for longer than this are a problem.
    int waitingAlertMinutes = 60;
    // How often the board reads the order database and the print systems.
    int refreshSeconds = 2;
    // The CUPS servers whose queues are shown: a host, a host:port or a local socket path each. Empty:
    // the print system this machine prints on.
    QStringList printServers;
    // The file these settings came from: the direct label printers are read from its [DirectPrinters],
    // in the station's format, at every reading.
    QString file;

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
