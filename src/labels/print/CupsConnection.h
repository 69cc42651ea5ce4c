#pragma once

#include <QByteArray>
#include <QString>
#include <cups/cups.h>

namespace etiketpost::labels {

// A connection to the print server the CUPS client names (CUPS_SERVER, client.conf's ServerName with
// its port), made on first use and used from one thread. Every request on it ends within the time-out;
// a print server that does not answer raises a LabelError that says so.
class CupsConnection {
public:
    explicit CupsConnection(int timeoutSeconds) : timeoutSeconds_(timeoutSeconds) {}
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    http_t* get();
    // After a request that failed: a connection the server stopped answering on is given up, so that the
    // next request connects afresh. Raises the same LabelError when the server did not answer.
    void checkAnswered();
    // "Printsystemet <server> svarer ikke": the station's words for a print server that did not answer.
    QString silentText() const;
    int timeoutSeconds() const { return timeoutSeconds_; }

private:
    void close();

    int timeoutSeconds_;
    http_t* http_ = nullptr;
    QByteArray server_; // the print server it was made to
};

} // namespace etiketpost::labels
