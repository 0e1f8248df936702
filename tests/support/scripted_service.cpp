/*
 * Turns each scripting call into a route on one loopback HTTP server, with /api/v1 put in front of
 * the path the test gave. The handler runs only when a matching request arrives and answers
 * through the Responder it is handed, so a test sets its answers before the client sends. Lookups
 * by path add the same prefix, so scripting and checking use the same short paths.
 */
#include "scripted_service.h"

#include <QTimer>
#include <QtTest>

namespace velmora::testing {

namespace {
QString apiPath(const QString& path)
{
    return QStringLiteral("/api/v1") + path;
}
} // namespace

ScriptedService::ScriptedService()
{
    // Without a limit, counts and lookups cover all requests of a long test, not just the latest
    // ones.
    m_server.setHistoryLimit(std::nullopt);
    // Port 0 lets the system choose a free port, so test processes running side by side do not
    // collide. A returned 0 means listening failed, and qFatal ends the process.
    if (m_server.listenOnLoopback(0) == 0)
        qFatal("scripted service cannot listen on loopback");
}

QUrl ScriptedService::apiBaseUrl() const
{
    return QUrl(m_server.address().toString() + u"/api/v1");
}

void ScriptedService::reply(const QByteArray& method, const QString& path, const QJsonValue& body,
                            int status)
{
    // The handler runs after this call has returned, so it captures copies of the body and status,
    // not references.
    m_server.route(method, apiPath(path),
                   [body, status](const devservice::RecordedRequest&, devservice::Responder r) {
                       r.json(body, status);
                   });
}

void ScriptedService::replyRaw(const QByteArray& method, const QString& path,
                               const QByteArray& body, int status, const QByteArray& contentType)
{
    m_server.route(method, apiPath(path),
                   [=](const devservice::RecordedRequest&, devservice::Responder r) {
                       r.raw(body, status, contentType);
                   });
}

void ScriptedService::replyLater(const QByteArray& method, const QString& path,
                                 const QJsonValue& body, int status, int delayMs)
{
    m_server.route(method, apiPath(path),
                   [=, this](const devservice::RecordedRequest&, devservice::Responder r) {
                       // The responder must outlive this handler, which returns at once. Sharing
                       // it also keeps the timer's lambda copyable.
                       auto held = std::make_shared<devservice::Responder>(std::move(r));
                       // Not after the service has gone, with the connection the answer was for.
                       QTimer::singleShot(delayMs, &m_server,
                                          [held, body, status] { held->json(body, status); });
                   });
}

void ScriptedService::hang(const QByteArray& method, const QString& path)
{
    m_server.route(method, apiPath(path),
                   [this](const devservice::RecordedRequest&, devservice::Responder r) {
                       // The responder is a parameter and would end with this handler, so the
                       // server takes it over while the request stays unanswered.
                       m_server.hold(std::move(r));
                   });
}

void ScriptedService::resetConnection(const QByteArray& method, const QString& path)
{
    m_server.route(
        method, apiPath(path),
        [](const devservice::RecordedRequest&, devservice::Responder r) { r.resetConnection(); });
}

void ScriptedService::redirect(const QByteArray& method, const QString& path, int status,
                               const QUrl& location)
{
    m_server.route(method, apiPath(path),
                   [status, location](const devservice::RecordedRequest&, devservice::Responder r) {
                       r.redirect(status, location);
                   });
}

void ScriptedService::handle(const QByteArray& method, const QString& path,
                             devservice::Handler handler)
{
    m_server.route(method, apiPath(path), std::move(handler));
}

QList<devservice::RecordedRequest> ScriptedService::requestsTo(const QByteArray& method,
                                                               const QString& path) const
{
    return m_server.requestsTo(method, apiPath(path));
}

devservice::RecordedRequest ScriptedService::last() const
{
    if (m_server.requests().isEmpty()) {
        // qFail records the failure but by default does not leave the calling test function, so an
        // empty request is returned and the caller's next checks still run.
        QTest::qFail("the scripted service received no request", __FILE__, __LINE__);
        return {};
    }
    return m_server.requests().constLast();
}

} // namespace velmora::testing
