/*
 * Serves HTTP or HTTPS on loopback from a route table that can change while it runs.
 * handleRequest() turns an incoming request into a record, looks for the first route that fits,
 * stores the record in the history, emits it as a signal and then calls the route's handler with a
 * Responder. The Responder owns Qt's responder, so the handler can answer at once, later or,
 * through hold(), not at all. A request without a route gets a 404 from missingHandler().
 */
#include "server/dev_http_server.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

namespace devservice {

namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}

// Patterns and request paths both pass through here, so doubled slashes or slashes at the ends
// make no difference: "/a//b/" and "a/b" both give a, b, and "/" gives an empty list.
QStringList splitPath(const QString& path)
{
    return path.split(u'/', Qt::SkipEmptyParts);
}

// Closes the connection once everything written so far has left, so that the client reads it
// before the end of the connection.
void closeWhenWritten(QTcpSocket* socket)
{
    // With nothing pending, bytesWritten would not fire again, so the connection has to be closed
    // here.
    if (socket->bytesToWrite() == 0) {
        socket->disconnectFromHost();
        return;
    }
    // The signal comes for each portion written, hence the test for an empty buffer.
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
        if (socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    });
}

} // namespace

// The first header of that name wins, in any letter case. Absent and empty look alike here;
// hasHeader() tells them apart.
QByteArray RecordedRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray& name) const
{
    return std::any_of(headers.cbegin(), headers.cend(), [&](const auto& h) {
        return h.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

bool RecordedRequest::hasQuery(const QString& key) const
{
    return std::any_of(query.cbegin(), query.cend(), [&](const auto& q) { return q.first == key; });
}

QString RecordedRequest::queryValue(const QString& key) const
{
    for (const auto& [k, v] : query) {
        if (k == key)
            return v;
    }
    return {};
}

QStringList RecordedRequest::queryKeys() const
{
    QStringList keys;
    for (const auto& entry : query)
        keys.append(entry.first);
    return keys;
}

// Undefined stands for an empty body, broken JSON and a bare value such as 5; {} still comes back
// as an object.
QJsonValue RecordedRequest::json() const
{
    const auto document = QJsonDocument::fromJson(body);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return QJsonValue(QJsonValue::Undefined);
}

QString RecordedRequest::bearerToken() const
{
    // "Bearer " is 7 bytes long, so "Bearer abc" gives "abc". The scheme is compared with case,
    // unlike the header's name.
    const QByteArray authorization = header("Authorization");
    if (!authorization.startsWith("Bearer "))
        return {};
    return QString::fromUtf8(authorization.mid(7));
}

Responder::Responder(QHttpServerResponder&& responder)
    : m_responder(std::make_unique<QHttpServerResponder>(std::move(responder)))
{
}

// Defined here because unique_ptr needs the complete QHttpServerResponder, which the header only
// declares. A moved-from Responder holds null and must not be used to answer.
Responder::Responder(Responder&&) noexcept = default;
Responder& Responder::operator=(Responder&&) noexcept = default;
Responder::~Responder() = default;

// Anything but an array goes through toObject(), so a string, number or null is sent as {}.
void Responder::json(const QJsonValue& body, int status)
{
    const QByteArray bytes = body.isArray()
                                 ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    raw(bytes, status);
}

void Responder::detail(int status, const QString& detail)
{
    json(QJsonObject{{QStringLiteral("detail"), detail}}, status);
}

void Responder::raw(const QByteArray& body, int status, const QByteArray& contentType)
{
    const auto code = static_cast<QHttpServerResponder::StatusCode>(status);
    if (contentType.isEmpty())
        m_responder->write(body, {}, code);
    else
        m_responder->write(body, contentType, code);
}

void Responder::raw(const QByteArray& body, int status, const QByteArray& contentType,
                    const HeaderList& headers)
{
    writeHead(status, body.size(), contentType);
    for (const auto& [name, value] : headers)
        m_responder->writeHeader(name, value);
    m_responder->writeBody(body);
}

void Responder::empty(int status)
{
    m_responder->write(static_cast<QHttpServerResponder::StatusCode>(status));
}

void Responder::redirect(int status, const QUrl& location)
{
    m_responder->write(QByteArray(), {{"Location", location.toEncoded()}},
                       static_cast<QHttpServerResponder::StatusCode>(status));
}

void Responder::resetConnection()
{
    if (auto* socket = m_responder->socket())
        socket->abort();
}

void Responder::endConnection()
{
    if (auto* socket = m_responder->socket())
        closeWhenWritten(socket);
}

// A negative length means unknown: Connection: close is sent in place of Content-Length, as only
// the end of the connection then marks the end of the body. The headers stay open until
// writeBody().
void Responder::writeHead(int status, qint64 contentLength, const QByteArray& contentType)
{
    m_responder->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(status));
    m_responder->writeHeader("Content-Type", contentType);
    if (contentLength >= 0)
        m_responder->writeHeader("Content-Length", QByteArray::number(contentLength));
    else
        m_responder->writeHeader("Connection", "close");
}

// With a body of 100 bytes and sentBytes 40, the client is told 100 and gets 40 before the close.
void Responder::cutShort(const QByteArray& body, qsizetype sentBytes, int status)
{
    writeHead(status, body.size());
    m_responder->writeBody(body.left(sentBytes));
    closeWhenWritten(m_responder->socket());
}

void Responder::drip(const QByteArray& body, std::chrono::milliseconds interval, int status,
                     qsizetype chunkBytes, const QByteArray& contentType)
{
    writeHead(status, body.size(), contentType);
    m_responder->writeBody(QByteArray()); // ends the headers
    QPointer<QTcpSocket> socket = m_responder->socket();
    // The timer lives with the connection, so a client that gives up ends the drip.
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    // At least 1, since with 0 the count would not grow and the timer would go on without sending
    // anything.
    const qsizetype chunk = std::max<qsizetype>(chunkBytes, 1);
    // This may run long after the Responder is gone, so it captures the socket and a copy of the
    // body rather than this. 10 bytes in chunks of 4 leave as 4, 4 and 2; the count then stands at
    // 12 and the timer stops.
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent, chunk] {
        socket->write(body.mid(*sent, chunk));
        *sent += chunk;
        if (*sent >= body.size())
            timer->stop();
    });
    timer->start(interval);
}

void Responder::unannounced(const QByteArray& body, int status)
{
    writeHead(status, -1);
    m_responder->writeBody(body);
    closeWhenWritten(m_responder->socket());
}

DevHttpServer::DevHttpServer(QObject* parent)
    : QAbstractHttpServer(parent)
{
}

DevHttpServer::~DevHttpServer() = default;

void DevHttpServer::useTls(const QSslCertificate& certificate, const QSslKey& key)
{
    sslSetup(certificate, key);
    m_tls = true;
}

quint16 DevHttpServer::listenOnLoopback(quint16 port)
{
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

QUrl DevHttpServer::address() const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? u"https" : u"http").arg(m_port));
}

// The pattern keeps its braces and is matched segment by segment in handleRequest(). Order
// decides, not precision: "/units/{id}" routed after "/units/me" also takes "/units/me".
void DevHttpServer::route(const QByteArray& method, const QString& pattern, Handler handler)
{
    // Later routes win, so a test can replace an answer by routing the same path again.
    m_routes.prepend({method, splitPath(pattern), std::move(handler)});
}

// Compares patterns as text, placeholder names included: "/units/{id}" does not find
// "/units/{unit_id}". Test the result before calling it, as calling an empty function throws.
Handler DevHttpServer::handler(const QByteArray& method, const QString& pattern) const
{
    const QStringList segments = splitPath(pattern);
    for (const auto& route : m_routes) {
        if (route.method == method && route.segments == segments)
            return route.handler;
    }
    return {};
}

void DevHttpServer::clearRoutes()
{
    m_routes.clear();
}

void DevHttpServer::setHistoryLimit(std::optional<qsizetype> limit)
{
    m_historyLimit = limit;
    // A lower limit takes effect at once: with 250 kept and a limit of 200, the oldest 50 go.
    if (m_historyLimit && m_requests.size() > *m_historyLimit)
        m_requests.remove(0, m_requests.size() - *m_historyLimit);
}

void DevHttpServer::hold(Responder responder)
{
    m_held.push_back(std::move(responder));
}

QList<RecordedRequest> DevHttpServer::requestsTo(const QByteArray& method,
                                                 const QString& path) const
{
    QList<RecordedRequest> matching;
    for (const auto& request : m_requests) {
        if (request.method == method && request.path == path)
            matching.append(request);
    }
    return matching;
}

bool DevHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    RecordedRequest recorded;
    recorded.method = methodName(request.method());
    recorded.rawPath = request.url().path(QUrl::FullyEncoded).toUtf8();
    recorded.path = request.url().path(QUrl::FullyDecoded);
    recorded.rawQuery = request.url().query(QUrl::FullyEncoded).toUtf8();
    for (const auto& [key, value] : request.query().queryItems(QUrl::FullyDecoded))
        recorded.query.append({key, value});
    recorded.headers = request.headers();
    recorded.body = request.body();
    recorded.peerPort = socket->peerPort();

    // Split before decoding, so that an escaped slash stays inside its segment: "/files/a%2Fb"
    // gives files and a/b, while the decoded path would give three segments.
    const QStringList rawSegments = splitPath(QString::fromUtf8(recorded.rawPath));
    const Route* match = nullptr;
    for (const auto& route : m_routes) {
        if (route.method != recorded.method || route.segments.size() != rawSegments.size())
            continue;
        // Fresh for each route, so that captures from a route that failed at a later segment do
        // not reach the handler.
        QHash<QString, QString> params;
        bool matches = true;
        for (qsizetype i = 0; i < rawSegments.size() && matches; ++i) {
            const QString& expected = route.segments.at(i);
            const QString actual = QUrl::fromPercentEncoding(rawSegments.at(i).toUtf8());
            if (expected.startsWith(u'{') && expected.endsWith(u'}'))
                params.insert(expected.mid(1, expected.size() - 2), actual);
            else
                matches = expected == actual;
        }
        if (matches) {
            recorded.params = std::move(params);
            match = &route;
            break;
        }
    }

    // Stored whether or not a route fits. Each call adds one record, so dropping one is enough to
    // keep the limit; a limit of 0 leaves the list empty.
    m_requests.append(recorded);
    if (m_historyLimit && m_requests.size() > *m_historyLimit)
        m_requests.removeFirst();
    if (m_logging) {
        QTextStream(stdout) << recorded.method << ' ' << recorded.path
                            << (match ? "" : " (no route)") << Qt::endl;
    }
    emit requestReceived(recorded);
    // On false, QAbstractHttpServer calls missingHandler().
    if (!match)
        return false;
    const Handler handler = match->handler; // the handler may change the route table
    handler(recorded, Responder(makeResponder(request, socket)));
    return true;
}

void DevHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Responder(makeResponder(request, socket)).detail(404, QStringLiteral("Not Found"));
}

} // namespace devservice

#include "moc_dev_http_server.cpp"
