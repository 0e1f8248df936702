#pragma once

#include "server/dev_http_server.h"

#include <QFuture>
#include <QJsonValue>
#include <QtTest>
#include <utility>

// What a repository call is expected to put on the wire.
namespace velmora::testing {

using QueryPairs = QList<std::pair<QString, QString>>;

// A call of any result type, seen only as "finished".
template <typename T> QFuture<void> settled(QFuture<T> future)
{
    return future.then([](const T&) {});
}
inline QFuture<void> settled(QFuture<void> future)
{
    return future;
}

// Method, path as sent (ids percent-encoded), query keys and values in order, and the body:
// undefined for none, otherwise compared as JSON so that a null differs from a missing key and
// a number from a text.
inline void verifyRequest(const devservice::RecordedRequest& request, const QByteArray& method,
                          const QString& rawPath, const QueryPairs& query, const QJsonValue& body)
{
    QCOMPARE(request.method, method);
    QCOMPARE(QString::fromUtf8(request.rawPath), QStringLiteral("/api/v1") + rawPath);
    QCOMPARE(request.query, query);
    if (body.isUndefined()) {
        QVERIFY2(request.body.isEmpty(), request.body.constData());
    } else {
        QCOMPARE(request.json(), body);
    }
}

} // namespace velmora::testing
