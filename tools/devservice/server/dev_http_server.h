#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

class QHttpServerResponder;
class QSslCertificate;
class QSslKey;

namespace devservice {

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// One received request, as it arrived.
struct RecordedRequest {
    QByteArray method;
    QString path;                             // decoded, below the server's root
    QByteArray rawPath;                       // as sent, percent-escapes kept
    QList<std::pair<QString, QString>> query; // decoded, in the order sent
    QByteArray rawQuery;
    HeaderList headers;
    QByteArray body;
    QHash<QString, QString> params; // path parameters of the matched route
    quint16 peerPort = 0;           // the client's port: one per connection

    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    bool hasQuery(const QString& key) const;
    QString queryValue(const QString& key) const;
    QStringList queryKeys() const;
    QJsonValue json() const;
    QString bearerToken() const;
};

// Answers one request, now or later. Move-only; an answer that is never written leaves the
// client waiting, which is how tests make a route hang.
class Responder {
public:
    explicit Responder(QHttpServerResponder&& responder);
    Responder(Responder&&) noexcept;
    Responder& operator=(Responder&&) noexcept;
    ~Responder();

    void json(const QJsonValue& body, int status = 200);
    void detail(int status, const QString& detail); // {"detail": "..."}
    // An empty content type sends no Content-Type header at all.
    void raw(const QByteArray& body, int status = 200,
             const QByteArray& contentType = "application/json");
    // The same with further headers after the Content-Type (a file's Content-Disposition, ...).
    void raw(const QByteArray& body, int status, const QByteArray& contentType,
             const HeaderList& headers);
    void empty(int status = 204);
    // A 3xx answer pointing at `location`.
    void redirect(int status, const QUrl& location);
    // Drops the connection without sending a byte.
    void resetConnection();
    // Closes the connection once what was written has left, as a service ends a keep-alive
    // connection it considers idle.
    void endConnection();

    // Misbehaving answers, for the client's failure paths.
    // Announces all of `body` (Content-Length) but sends only its first `sentBytes`, then closes
    // the connection.
    void cutShort(const QByteArray& body, qsizetype sentBytes, int status = 200);
    // Announces `body` as `contentType` and sends it `chunkBytes` (one byte unless told) per
    // `interval`.
    void drip(const QByteArray& body, std::chrono::milliseconds interval, int status = 200,
              qsizetype chunkBytes = 1, const QByteArray& contentType = "application/json");
    // Sends `body` without announcing its length; closing the connection ends it.
    void unannounced(const QByteArray& body, int status = 200);

private:
    void writeHead(int status, qint64 contentLength,
                   const QByteArray& contentType = "application/json");

    std::unique_ptr<QHttpServerResponder> m_responder;
};

using Handler = std::function<void(const RecordedRequest&, Responder)>;

// A loopback-only HTTP server with a route table. The demo service and the tests' scripted
// service are both built on it.
class DevHttpServer final : public QAbstractHttpServer {
    Q_OBJECT

public:
    explicit DevHttpServer(QObject* parent = nullptr);
    ~DevHttpServer() override;

    // Serves https with `certificate` and its `key` instead of plain http. Call before listening.
    void useTls(const QSslCertificate& certificate, const QSslKey& key);
    // Listens on 127.0.0.1; port 0 picks a free one. Returns the port, or 0 on failure.
    quint16 listenOnLoopback(quint16 port = 0);
    quint16 port() const { return m_port; }
    QUrl address() const;

    // Pattern segments in braces capture a path parameter: "/api/v1/units/{unit_id}".
    void route(const QByteArray& method, const QString& pattern, Handler handler);
    // The handler that answers `method` on exactly `pattern` now, or none: a test that routes
    // the pattern again can hand the requests it does not change to it.
    Handler handler(const QByteArray& method, const QString& pattern) const;
    void clearRoutes();

    // Keeps a responder alive without answering, until the server goes away.
    void hold(Responder responder);

    // The requests received, oldest first: the last kDefaultHistoryLimit of them unless told
    // otherwise, so that a demo service left running does not grow without end.
    // requestReceived() still reports every request.
    const QList<RecordedRequest>& requests() const { return m_requests; }
    QList<RecordedRequest> requestsTo(const QByteArray& method, const QString& path) const;
    void clearRequests() { m_requests.clear(); }
    static constexpr qsizetype kDefaultHistoryLimit = 200;
    // Keeps the last `limit` requests; no limit keeps them all (the tests' scripted service).
    void setHistoryLimit(std::optional<qsizetype> limit);
    // Whether to print each request (method, path, status) to stdout.
    void setLogging(bool enabled) { m_logging = enabled; }

signals:
    void requestReceived(const devservice::RecordedRequest& request);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        Handler handler;
    };

    quint16 m_port = 0;
    bool m_tls = false;
    bool m_logging = false;
    QList<Route> m_routes;
    QList<RecordedRequest> m_requests;
    std::optional<qsizetype> m_historyLimit = kDefaultHistoryLimit;
    std::vector<Responder> m_held;
};

} // namespace devservice
