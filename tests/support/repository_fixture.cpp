/*
 * Runs an API client against a scripted service over the Qt HTTP transport, so a test can script
 * the answers and then check the requests that arrived. Answers go to the service, waiting goes
 * through a traffic watcher on the client, and the checks read what the service recorded.
 */
#include "repository_fixture.h"

#include "client_limits.h"
#include "core/network/tenant_interceptor.h"
#include "plugins/network/qt_http_transport.h"

#include <memory>
#include <QtTest>

namespace velmora::testing {

// The client takes its base address from the service, so the service has to be constructed first.
RepositoryFixture::RepositoryFixture()
    : m_client(m_service.apiBaseUrl(), std::make_shared<QtHttpTransport>())
{
    m_client.setTimeouts(stretchedLimits());
    m_client.addInterceptor(
        std::make_shared<TenantInterceptor>(TenantScope(m_previewTenant, m_activeTenant)));
    m_traffic = std::make_unique<ClientTraffic>(m_client);
}

bool RepositoryFixture::settle(int timeoutMs)
{
    return m_traffic->settle(timeoutMs);
}

bool RepositoryFixture::delivered(int timeoutMs)
{
    return m_traffic->deliveredTo(m_service, timeoutMs);
}

void RepositoryFixture::answer(const QByteArray& method, const QString& route,
                               const QJsonValue& body, int status)
{
    m_service.reply(method, route, body, status);
}

void RepositoryFixture::answerRaw(const QByteArray& method, const QString& route,
                                  const QByteArray& body, int status, const QByteArray& contentType)
{
    m_service.replyRaw(method, route, body, status, contentType);
}

// A failed check returns from this function only; the calling test runs on, already marked as
// failed.
void RepositoryFixture::verifyLastRequest(const ExpectedRequest& expected) const
{
    const devservice::RecordedRequest request = m_service.last();
    QCOMPARE(request.method, expected.method);
    // Expected paths leave out the prefix: "/items" matches a request for "/api/v1/items".
    QCOMPARE(QString::fromUtf8(request.rawPath), QStringLiteral("/api/v1") + expected.path);
    QCOMPARE(request.query, expected.query);
    for (const auto& [name, value] : expected.headers) {
        // Presence comes first, so a missing header is reported by name and not as a differing
        // value.
        QVERIFY2(request.hasHeader(name), name.constData());
        QCOMPARE(request.header(name), value);
    }
    for (const auto& name : expected.absentHeaders)
        QVERIFY2(!request.hasHeader(name), name.constData());
    // An undefined body demands an empty request; a JSON null is a value and is compared as one.
    if (expected.body.isUndefined()) {
        QVERIFY2(request.body.isEmpty(), request.body.constData());
    } else {
        QCOMPARE(request.json(), expected.body);
    }
}

void RepositoryFixture::verifyOnlyRequest(const ExpectedRequest& expected) const
{
    // A count other than one returns here, before the last request is looked at.
    QCOMPARE(m_service.requests().size(), 1);
    verifyLastRequest(expected);
}

} // namespace velmora::testing
