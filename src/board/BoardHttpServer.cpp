#include "board/BoardHttpServer.h"

#include "board/BoardJson.h"
#include "board/BoardMetrics.h"
#include "board/ProductionChart.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

// The page's files are built into the board's library, which a static link would otherwise leave out.
static void loadPageFiles() {
    Q_INIT_RESOURCE(board);
}

namespace etiketpost::board {

namespace {

using Status = QHttpServerResponder::StatusCode;

struct Reply {
    Status status = Status::Ok;
    QByteArray contentType;
    QByteArray body;
};

const QByteArray textType = "text/plain; charset=utf-8";

// The page's own files, served as they are built into the program.
struct PageFile {
    const char* path;
    const char* resource;
    const char* contentType;
};
constexpr PageFile pageFiles[] = {
    {"/", ":/board/index.html", "text/html; charset=utf-8"},
    {"/tavle.js", ":/board/tavle.js", "text/javascript; charset=utf-8"},
    {"/tavle.css", ":/board/tavle.css", "text/css; charset=utf-8"},
};

// Sent with every answer: nothing from outside the board runs or shows in its page.
const QList<QPair<QByteArray, QByteArray>> safetyHeaders{
    {"Content-Security-Policy",
     "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
     "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
    {"Cache-Control", "no-store"},
};

QByteArray headerValue(const QHttpServerRequest& request, const QByteArray& name) {
    for (const auto& [key, value] : request.headers())
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

std::optional<Reply> pageFile(const QString& path) {
    for (const PageFile& file : pageFiles) {
        if (path != QLatin1String(file.path))
            continue;
        QFile resource(QString::fromLatin1(file.resource));
        if (!resource.open(QIODevice::ReadOnly))
            return Reply{Status::InternalServerError, textType, "Siden mangler i programmet.\n"};
        return Reply{Status::Ok, file.contentType, resource.readAll()};
    }
    return std::nullopt;
}

Reply health(const BoardSnapshot& snapshot) {
    if (!snapshot.databaseProblem.isEmpty())
        return {Status::ServiceUnavailable, textType, snapshot.databaseProblem.toUtf8() + '\n'};
    return {Status::Ok, textType, "OK\n"};
}

// The answers made from what the board knows now.
struct DataRoute {
    const char* path;
    Reply (*answer)(const BoardSnapshot&);
};
const DataRoute dataRoutes[] = {
    {"/api/tavle",
     [](const BoardSnapshot& s) {
         return Reply{Status::Ok, "application/json", boardJson(s)};
     }},
    {"/produktion.svg",
     [](const BoardSnapshot& s) {
         return Reply{Status::Ok, "image/svg+xml",
                      productionChartSvg(s.database ? &s.database->production : nullptr)};
     }},
    {"/metrics",
     [](const BoardSnapshot& s) {
         return Reply{Status::Ok, "text/plain; version=0.0.4; charset=utf-8", boardMetrics(s)};
     }},
    {"/healthz", health},
};

const DataRoute* dataRoute(const QString& path) {
    for (const DataRoute& route : dataRoutes)
        if (path == QLatin1String(route.path))
            return &route;
    return nullptr;
}

void send(QHttpServerResponder& responder, const Reply& reply,
          const QList<QPair<QByteArray, QByteArray>>& more = {}) {
    responder.writeStatusLine(reply.status);
    for (const auto& [name, value] : safetyHeaders + more)
        responder.writeHeader(name, value);
    responder.writeHeader("Content-Type", reply.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(reply.body);
}

} // namespace

BoardHttpServer::BoardHttpServer(const BoardState& state, const data::Clock& clock,
                                 const QString& accessToken)
    : state_(state), clock_(clock), token_(accessToken) {
    loadPageFiles();
}

bool BoardHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    if (!token_.admits(headerValue(request, "authorization"))) {
        send(responder, {Status::Unauthorized, textType, "Adgang kræver tavlens adgangsnøgle.\n"},
             {{"WWW-Authenticate", "Basic realm=\"Etiketpost tavle\", charset=\"UTF-8\""}});
        return true;
    }
    const QString path = request.url().path();
    const std::optional<Reply> file = pageFile(path);
    const DataRoute* route = dataRoute(path);
    if (!file && !route) {
        send(responder, {Status::NotFound, textType, "Siden findes ikke.\n"});
        return true;
    }
    if (request.method() != QHttpServerRequest::Method::Get) {
        send(responder, {Status::MethodNotAllowed, textType, "Tavlen kan kun læses.\n"}, {{"Allow", "GET"}});
        return true;
    }
    send(responder, file ? *file : route->answer(state_.snapshot(clock_.now())));
    return true;
}

void BoardHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    send(responder, {Status::NotFound, textType, "Siden findes ikke.\n"});
}

} // namespace etiketpost::board
