#pragma once

#include "server/dev_http_server.h"

#include <QJsonValue>
#include <QUrl>

namespace velmora::testing {

// A real HTTP service on loopback whose answers the test sets. Every request it receives is
// recorded with method, path, query, headers and body, however many there are. Answers that
// misbehave (cut short, dripped, unannounced) are written through handle() and the Responder.
class ScriptedService final {
public:
    ScriptedService();

    devservice::DevHttpServer& server() { return m_server; }
    // The client's base address ("http://127.0.0.1:<port>/api/v1").
    QUrl apiBaseUrl() const;

    // Answers `path` (below /api/v1) with a JSON body and status.
    void reply(const QByteArray& method, const QString& path, const QJsonValue& body,
               int status = 200);
    // Answers with raw bytes, e.g. malformed JSON or plain text.
    void replyRaw(const QByteArray& method, const QString& path, const QByteArray& body,
                  int status = 200, const QByteArray& contentType = "text/plain");
    // Answers after `delayMs`, giving the test time to act while the request is in flight.
    void replyLater(const QByteArray& method, const QString& path, const QJsonValue& body,
                    int status, int delayMs);
    // Never answers.
    void hang(const QByteArray& method, const QString& path);
    // Drops the connection on receipt, before any byte of an answer.
    void resetConnection(const QByteArray& method, const QString& path);
    // Answers with a 3xx pointing at `location`.
    void redirect(const QByteArray& method, const QString& path, int status, const QUrl& location);
    void handle(const QByteArray& method, const QString& path, devservice::Handler handler);

    const QList<devservice::RecordedRequest>& requests() const { return m_server.requests(); }
    QList<devservice::RecordedRequest> requestsTo(const QByteArray& method,
                                                  const QString& path) const;
    // The last request received; fails the test when there is none.
    devservice::RecordedRequest last() const;

private:
    devservice::DevHttpServer m_server;
};

} // namespace velmora::testing
