#pragma once

#include "erp/ErpSettings.h"

// An ERP server that takes the connection and never answers: a port on 127.0.0.1 that listens and
// accepts nothing, so the kernel completes each connection and the client waits for a reply that
// never comes. Reached through FreeTDS, as a SQL Server is.
class SilentErp {
public:
    SilentErp();
    ~SilentErp();
    SilentErp(const SilentErp&) = delete;
    SilentErp& operator=(const SilentErp&) = delete;

    int port() const { return port_; }
    // The station's settings for this server, with short time-outs.
    etiketpost::erp::ErpSettings settings() const;
    // The server goes away: waiting connections are reset, new ones refused.
    void close();

private:
    int socket_ = -1;
    int port_ = 0;
};
