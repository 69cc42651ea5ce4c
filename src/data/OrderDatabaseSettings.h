#pragma once

#include <QString>

// Where the order database lives and how the station logs in.
struct OrderDatabaseSettings {
    QString host;
    QString testHost;
    int port = 3306;
    QString database = QStringLiteral("vks");
    QString user = QStringLiteral("registrering");
    QString password = QStringLiteral("Hapkrum");
    QString socket; // a local socket path; when set it is used instead of host and port
};
