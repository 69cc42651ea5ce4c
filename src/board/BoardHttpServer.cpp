#include "board/BoardHttpServer.h"

#include "board/BoardJson.h"
#include "board/BoardMetrics.h"
#include "board/ProductionChart.h"

#include <QFile>
#include <QNetworkInterface>
#include <QSysInfo>
#include <arpa/inet.h>
#include <chrono>
#include <microhttpd.h>

// The page's files are built into the board's library, which a static link would otherwise leave out.
static void loadPageFiles() {
    Q_INIT_RESOURCE(board);
}

namespace etiketpost::board {

namespace {

const QByteArray textType = "text/plain; charset=utf-8";

// Room in a connection's memory for the answer's status line and headers, besides the request's.
constexpr int answerHeaderBytes = 4096;

// Sent with every answer: nothing from outside the board runs or shows in its page.
const QList<QPair<QByteArray, QByteArray>> safetyHeaders{
    {"Content-Security-Policy",
     "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
     "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
    {"Cache-Control", "no-store"},
};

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

HttpReply text(unsigned status, const char* body) {
    return {status, textType, body, {}};
}

QHash<QByteArray, HttpReply> readPageFiles() {
    QHash<QByteArray, HttpReply> replies;
    for (const PageFile& page : pageFiles) {
        QFile file(QString::fromLatin1(page.resource));
        replies.insert(page.path,
                       file.open(QIODevice::ReadOnly)
                           ? HttpReply{MHD_HTTP_OK, page.contentType, file.readAll(), {}}
                           : text(MHD_HTTP_INTERNAL_SERVER_ERROR, "Siden mangler i programmet.\n"));
    }
    return replies;
}

HttpReply health(const BoardSnapshot& snapshot, const BoardConfig&) {
    if (!snapshot.databaseProblem.isEmpty())
        return {MHD_HTTP_SERVICE_UNAVAILABLE, textType, snapshot.databaseProblem.toUtf8() + '\n', {}};
    return text(MHD_HTTP_OK, "OK\n");
}

// The answers made from what the board knows now.
struct DataRoute {
    const char* path;
    HttpReply (*answer)(const BoardSnapshot&, const BoardConfig&);
};
const DataRoute dataRoutes[] = {
    {"/api/tavle",
     [](const BoardSnapshot& s, const BoardConfig& config) {
         return HttpReply{MHD_HTTP_OK, "application/json", boardJson(s, config.waitingAlertMinutes), {}};
     }},
    {"/produktion.svg",
     [](const BoardSnapshot& s, const BoardConfig&) {
         return HttpReply{MHD_HTTP_OK,
                          "image/svg+xml",
                          productionChartSvg(s.database ? &s.database->production : nullptr),
                          {}};
     }},
    {"/metrics",
     [](const BoardSnapshot& s, const BoardConfig&) {
         return HttpReply{MHD_HTTP_OK, "text/plain; version=0.0.4; charset=utf-8", boardMetrics(s), {}};
     }},
    {"/healthz", health},
};

// The name part of a Host header: "[::1]:8090" gives "::1", "tavle:8090" "tavle".
QByteArray hostName(const QByteArray& host) {
    if (host.startsWith('[')) {
        const qsizetype end = host.indexOf(']');
        return end < 0 ? QByteArray() : host.mid(1, end - 1).toLower();
    }
    const qsizetype colon = host.lastIndexOf(':');
    return (colon < 0 ? host : host.left(colon)).toLower();
}

// The names a request may give the board by: its address, and on every address the machine's own.
QStringList namesOf(const BoardConfig& config) {
    QStringList names = config.hostNames;
    names << config.address.toString().toLower();
    if (config.address.isLoopback())
        names << QStringLiteral("localhost");
    if (config.address == QHostAddress::AnyIPv4 || config.address == QHostAddress::AnyIPv6 ||
        config.address == QHostAddress::Any) {
        names << QSysInfo::machineHostName().toLower();
        for (const QHostAddress& address : QNetworkInterface::allAddresses())
            names << address.toString().toLower();
    }
    return names;
}

// What the library keeps of a request for the board: when its request line was read, as milliseconds of
// the steady clock (plus one, never null), or `answeredMark` once it is answered. It is kept in the
// pointer itself: the library tells of a request's end only when it reached the handler, so that
// something allocated for a request that never got that far could not be let go.
const char answeredMark = 0;

qint64 steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void* requestLineRead(void*, const char*, MHD_Connection*) {
    return reinterpret_cast<void*>(static_cast<quintptr>(steadyMilliseconds() + 1));
}

QByteArray header(MHD_Connection* connection, const char* name) {
    return QByteArray(MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name));
}

// The bearer token of the request, else the password of its basic login (any user name).
QByteArray presentedSecret(MHD_Connection* connection) {
    if (QByteArray bearer = bearerToken(header(connection, MHD_HTTP_HEADER_AUTHORIZATION)); !bearer.isEmpty())
        return bearer;
    char* password = nullptr;
    char* user = MHD_basic_auth_get_username_password(connection, &password);
    const QByteArray secret(password);
    MHD_free(user);
    MHD_free(password);
    return secret;
}

MHD_Result queue(MHD_Connection* connection, const HttpReply& reply) {
    MHD_Response* response =
        MHD_create_response_from_buffer(static_cast<size_t>(reply.body.size()),
                                        const_cast<char*>(reply.body.constData()), MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    for (const auto& [name, value] : safetyHeaders + reply.headers)
        MHD_add_response_header(response, name.constData(), value.constData());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.constData());
    const MHD_Result queued = MHD_queue_response(connection, reply.status, response);
    MHD_destroy_response(response);
    return queued;
}

// Answers as soon as the headers are read; a body is never read, and the library closes the
// connection of a request whose body was left unread.
MHD_Result handleRequest(void* server, MHD_Connection* connection, const char* url, const char* method,
                         const char*, const char*, size_t* bodyBytes, void** requestState) {
    if (!*requestState || *requestState == &answeredMark) {
        *bodyBytes = 0;
        return MHD_YES;
    }
    const qint64 requestLineAt = static_cast<qint64>(reinterpret_cast<quintptr>(*requestState)) - 1;
    *requestState = const_cast<char*>(&answeredMark);
    HttpRequest request;
    request.method = method;
    request.path = url;
    request.host = header(connection, MHD_HTTP_HEADER_HOST);
    request.secret = presentedSecret(connection);
    request.contentLength = header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    request.chunked = !header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).isEmpty();
    request.secondsSinceRequestLine = static_cast<double>(steadyMilliseconds() - requestLineAt) / 1000;
    return queue(connection, static_cast<const BoardHttpServer*>(server)->answer(request));
}

} // namespace

BoardHttpServer::BoardHttpServer(const BoardConfig& config, const BoardState& state, const data::Clock& clock)
    : config_(config), state_(state), clock_(clock), token_(config.accessToken), hostNames_(namesOf(config)) {
    loadPageFiles();
    pageFiles_ = readPageFiles();
}

BoardHttpServer::~BoardHttpServer() {
    if (daemon_)
        MHD_stop_daemon(daemon_);
}

quint16 BoardHttpServer::listen() {
    sockaddr_storage address{};
    unsigned int flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL;
    if (config_.address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(config_.port);
        const Q_IPV6ADDR bytes = config_.address.toIPv6Address();
        std::copy(std::begin(bytes.c), std::end(bytes.c), in6->sin6_addr.s6_addr);
        flags |= MHD_USE_IPv6;
    } else {
        auto* in4 = reinterpret_cast<sockaddr_in*>(&address);
        in4->sin_family = AF_INET;
        in4->sin_port = htons(config_.port);
        in4->sin_addr.s_addr = htonl(config_.address.toIPv4Address());
    }
    const HttpLimits& limits = config_.limits;
    const auto memory = static_cast<size_t>(limits.requestLineBytes) +
                        static_cast<size_t>(limits.headerBytes) + answerHeaderBytes;
    daemon_ = MHD_start_daemon(
        flags, config_.port, nullptr, nullptr, handleRequest, const_cast<BoardHttpServer*>(this),
        MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_CONNECTION_LIMIT,
        static_cast<unsigned int>(limits.connections), MHD_OPTION_PER_IP_CONNECTION_LIMIT,
        static_cast<unsigned int>(limits.connectionsPerAddress), MHD_OPTION_CONNECTION_TIMEOUT,
        static_cast<unsigned int>(limits.idleTimeoutSeconds), MHD_OPTION_CONNECTION_MEMORY_LIMIT, memory,
        MHD_OPTION_URI_LOG_CALLBACK, requestLineRead, nullptr, MHD_OPTION_END);
    if (!daemon_)
        return 0;
    const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
    return info ? info->port : 0;
}

bool BoardHttpServer::namesTheBoard(const QByteArray& host) const {
    const QByteArray name = hostName(host);
    return !name.isEmpty() && hostNames_.contains(QString::fromUtf8(name));
}

HttpReply BoardHttpServer::answer(const HttpRequest& request) const {
    const HttpLimits& limits = config_.limits;
    if (!namesTheBoard(request.host))
        return text(MHD_HTTP_MISDIRECTED_REQUEST,
                    "Tavlen kender ikke det navn, den blev kaldt ved. Tilføj det under HostNames i [Board] i "
                    "konfigurationen.\n");
    if (request.secondsSinceRequestLine > limits.requestTimeoutSeconds)
        return text(MHD_HTTP_REQUEST_TIMEOUT, "Forespørgslen tog for lang tid.\n");
    if (!token_.admits(request.secret)) {
        HttpReply refused = text(MHD_HTTP_UNAUTHORIZED, "Adgang kræver tavlens adgangsnøgle.\n");
        refused.headers << qMakePair(QByteArray("WWW-Authenticate"),
                                     QByteArray("Basic realm=\"Etiketpost tavle\", charset=\"UTF-8\""));
        return refused;
    }
    if (request.path.size() > limits.requestLineBytes)
        return text(MHD_HTTP_URI_TOO_LONG, "Adressen er for lang.\n");

    const auto file = pageFiles_.constFind(request.path);
    const bool isFile = file != pageFiles_.cend();
    const DataRoute* route = nullptr;
    for (const DataRoute& candidate : dataRoutes)
        if (request.path == candidate.path)
            route = &candidate;
    if (!isFile && !route)
        return text(MHD_HTTP_NOT_FOUND, "Siden findes ikke.\n");
    if (request.method != MHD_HTTP_METHOD_GET && request.method != MHD_HTTP_METHOD_HEAD) {
        HttpReply refused = text(MHD_HTTP_METHOD_NOT_ALLOWED, "Tavlen kan kun læses.\n");
        refused.headers << qMakePair(QByteArray("Allow"), QByteArray("GET, HEAD"));
        return refused;
    }
    if (request.chunked || request.contentLength.toLongLong() > limits.bodyBytes)
        return text(MHD_HTTP_CONTENT_TOO_LARGE, "Tavlen læser ingen data fra forespørgsler.\n");
    if (isFile)
        return *file;
    return dataAnswer(request.path, route->answer);
}

HttpReply BoardHttpServer::dataAnswer(const QByteArray& path,
                                      HttpReply (*make)(const BoardSnapshot&, const BoardConfig&)) const {
    const QDateTime now = clock_.now();
    const quint64 generation = state_.generation();
    const std::lock_guard lock(madeMutex_);
    MadeAnswer& answer = made_[path];
    if (answer.reply.contentType.isEmpty() || answer.generation != generation ||
        answer.second != now.toSecsSinceEpoch())
        answer = {generation, now.toSecsSinceEpoch(), make(state_.snapshot(now), config_)};
    return answer.reply;
}

} // namespace etiketpost::board
