#pragma once

#include <QString>

namespace etiketpost::data {

// Where the order database lives and how the station logs in.
struct OrderDatabaseSettings {
    QString host;
    QString testHost;
    int port = 3306;
    QString database = QStringLiteral("vks");
    QString user = QStringLiteral("registrering");
    QString password = QStringLiteral("Hapkrum");
    QString socket; // a local socket path; when set it is used instead of host and port

    // A server that does not answer ends the command with a message instead of freezing the station.
    int connectTimeoutSeconds = 5;
    int readTimeoutSeconds = 15; // longer than any statement the station runs, lock waits included
    int writeTimeoutSeconds = 15;
    // How long a station waits for a lock that another station holds: the number series, a goods-flow
    // label being labelled.
    int lockWaitTimeoutSeconds = 5;
};

} // namespace etiketpost::data
