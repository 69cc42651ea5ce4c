#pragma once

#include "board/AccessToken.h"
#include "board/BoardConfig.h"
#include "board/BoardState.h"
#include "data/Clock.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <mutex>

struct MHD_Daemon;

namespace etiketpost::board {

// What the board asks of a request, read from its request line and headers.
struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QByteArray host;          // the Host header, empty without one
    QByteArray secret;        // the bearer token, or the password of the basic login
    QByteArray contentLength; // as sent; empty without one
    bool chunked = false;     // a body of unannounced length
    double secondsSinceRequestLine = 0;
};

struct HttpReply {
    unsigned status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers; // besides those every answer carries
};

// The board's web server on GNU libmicrohttpd: the page with its script and style, the page's data, the
// production chart, the metrics and the health check. The library holds every client to the limits of
// the configuration and refuses one over them before reading its request. Each request must name the
// board by one of its names (Host), and carry the access token when one is set; GET and HEAD read,
// nothing writes, and no request body is read. Every answer forbids scripts, styles and pictures from
// elsewhere. Answers on one thread of the library's own, from answers made at most once a second.
class BoardHttpServer {
public:
    // The state and clock must outlive the server.
    BoardHttpServer(const BoardConfig& config, const BoardState& state, const data::Clock& clock);
    ~BoardHttpServer(); // waits for the requests under way
    BoardHttpServer(const BoardHttpServer&) = delete;
    BoardHttpServer& operator=(const BoardHttpServer&) = delete;

    // Starts serving on the configured address and port; the port it serves on (the system's choice
    // for port 0), or 0 when it cannot listen there.
    quint16 listen();

    HttpReply answer(const HttpRequest& request) const;

private:
    bool namesTheBoard(const QByteArray& host) const;
    HttpReply dataAnswer(const QByteArray& path,
                         HttpReply (*make)(const BoardSnapshot&, const BoardConfig&)) const;

    // The data answers as last made, by path: made again when the state or the second changes, so that
    // many clients cost one answer a second.
    struct MadeAnswer {
        quint64 generation = 0;
        qint64 second = 0;
        HttpReply reply;
    };

    const BoardConfig& config_;
    const BoardState& state_;
    const data::Clock& clock_;
    AccessToken token_;
    QStringList hostNames_;
    QHash<QByteArray, HttpReply> pageFiles_; // by path
    mutable std::mutex madeMutex_;
    mutable QHash<QByteArray, MadeAnswer> made_;
    MHD_Daemon* daemon_ = nullptr;
};

} // namespace etiketpost::board
