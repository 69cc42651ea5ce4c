#pragma once

#include "board/AccessToken.h"
#include "board/BoardState.h"
#include "data/Clock.h"

#include <QAbstractHttpServer>

namespace etiketpost::board {

// The board's web server: the page with its script and style, the page's data, the production chart,
// the metrics and the health check. Every request must carry the access token when one is set; only
// GET reads, nothing writes. Every answer forbids scripts, styles and pictures from elsewhere.
class BoardHttpServer : public QAbstractHttpServer {
public:
    // The state and clock must outlive the server.
    BoardHttpServer(const BoardState& state, const data::Clock& clock, const QString& accessToken);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    const BoardState& state_;
    const data::Clock& clock_;
    AccessToken token_;
};

} // namespace etiketpost::board
