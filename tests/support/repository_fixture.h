#pragma once

#include "client_traffic.h"
#include "core/network/api_client.h"
#include "core/state/tenant_id_state.h"
#include "scripted_service.h"

#include <memory>
#include <QFuture>
#include <QJsonValue>
#include <QMetaType>
#include <utility>

namespace velmora::testing {

using QueryPairs = QList<std::pair<QString, QString>>;

// What one repository call is expected to put on the wire.
struct ExpectedRequest {
    QByteArray method;
    QString path;     // below /api/v1, as sent (ids percent-encoded)
    QueryPairs query; // keys and values in the order sent
    // Undefined for no body; otherwise compared as JSON, so that a null differs from a missing
    // key and a number from a text.
    QJsonValue body = QJsonValue::Undefined;
    HeaderList headers = {};              // each present with exactly this value
    QList<QByteArray> absentHeaders = {}; // each not sent at all
};

// A repository's test bench: the scripted service on loopback and a client pointed at it that
// scopes requests by the previewed and active company as the application's client does. Build
// the repository under test from client().
class RepositoryFixture final {
public:
    RepositoryFixture();

    ScriptedService& service() { return m_service; }
    ApiClient& client() { return m_client; }
    TenantIdState& previewTenant() { return m_previewTenant; }
    TenantIdState& activeTenant() { return m_activeTenant; }

    // Answers `method` on `route` (below /api/v1; a "{name}" segment matches any one segment).
    void answer(const QByteArray& method, const QString& route, const QJsonValue& body,
                int status = 200);
    // Answers with bytes as they are: malformed JSON, an empty body, a list where an object
    // belongs.
    void answerRaw(const QByteArray& method, const QString& route, const QByteArray& body,
                   int status = 200, const QByteArray& contentType = "application/json");

    // The client's traffic (ClientTraffic): the caller QVERIFYs the result.
    bool settle(int timeoutMs = 5000);
    bool delivered(int timeoutMs = 5000);

    // Fails the test unless the last request received matches `expected`.
    void verifyLastRequest(const ExpectedRequest& expected) const;
    // Fails the test unless exactly one request was received and it matches `expected`.
    void verifyOnlyRequest(const ExpectedRequest& expected) const;

private:
    ScriptedService m_service;
    TenantIdState m_previewTenant;
    TenantIdState m_activeTenant;
    ApiClient m_client;
    std::unique_ptr<ClientTraffic> m_traffic; // after the client's own interceptors
};

// A call of any result type, seen only as "finished", so that calls of different results fit
// one test table.
template <typename T> QFuture<void> settled(QFuture<T> future)
{
    return future.then([](const T&) {});
}
inline QFuture<void> settled(QFuture<void> future)
{
    return future;
}

} // namespace velmora::testing

Q_DECLARE_METATYPE(velmora::testing::ExpectedRequest)
