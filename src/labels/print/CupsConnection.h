#pragma once

#include <QByteArray>
#include <QString>
#include <cups/cups.h>
#include <utility>

namespace etiketpost::labels {

// A connection to a print server, made on first use and used from one thread: the one named ("host",
// "host:port" or a socket path), else the one the CUPS client names (CUPS_SERVER, else client.conf's
// ServerName, with its port). Every request on it ends within the time-out; a print server that does not
// answer raises a LabelError that says so.
class CupsConnection {
public:
    CupsConnection(const QString& server, int timeoutSeconds)
        : named_(server), timeoutSeconds_(timeoutSeconds) {}
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    http_t* get();
    // After a request that failed: a connection the server stopped answering on is given up, so that the
    // next request connects afresh. Raises the same LabelError when the server did not answer.
    void checkAnswered();
    // "Printsystemet <server> svarer ikke": the station's words for a print server that did not answer.
    QString silentText() const;
    // Where it connects: the socket, or the host with the port.
    QString address() const;
    int timeoutSeconds() const { return timeoutSeconds_; }

private:
    void close();
    // The host (or socket) and the port it connects to now.
    std::pair<QByteArray, int> target() const;

    QString named_;
    int timeoutSeconds_;
    http_t* http_ = nullptr;
    QByteArray server_; // the print server it was made to
};

} // namespace etiketpost::labels
