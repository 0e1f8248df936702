#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace devservice {

class DemoState;
class Responder;
struct RecordedRequest;

// The rules every company-scoped route shares: who may enter a company, finding the company's
// own records, the service's validation answers, and the instants and texts of request bodies.
namespace tenant_scope {

// The signed-in user, let into one company.
struct TenantCaller {
    QJsonObject user;
    QString tenantId;

    QString fullName() const;
};

bool isPlatformAdmin(const QJsonObject& user);
// The user's staff membership of the company, if any (a resident's membership is none).
std::optional<QJsonObject> staffMembership(const QJsonObject& user, const QString& tenantId);

// Lets the bearer's user into `tenantId`: a platform administrator always, a staff member of the
// company while the company is open, to read, and to change things only as its owner or with
// `managePermission`. Otherwise answers 401, 403 or 404 and returns nothing.
std::optional<TenantCaller> enterTenant(DemoState& state, const RecordedRequest& request,
                                        Responder& responder, const QString& tenantId,
                                        const QString& managePermission = {});
// The same for the company named by the query key `tenant_id`, answering 422 without it.
std::optional<TenantCaller> enterQueryTenant(DemoState& state, const RecordedRequest& request,
                                             Responder& responder,
                                             const QString& managePermission = {});

// The same for the company named by the header X-Tenant-ID.
std::optional<TenantCaller> enterHeaderTenant(DemoState& state, const RecordedRequest& request,
                                              Responder& responder,
                                              const QString& managePermission = {});

// A record of the company, or 404 with `notFound` when it is missing or another company's.
std::optional<QJsonObject> findOwnRecord(DemoState& state, const QString& collection,
                                         const QString& id, const QString& tenantId,
                                         Responder& responder, const QString& notFound);

// What a change to one of the company's records starts with: the caller (let in with
// `managePermission` to the company the query names), the record the path's {id} names, and the
// JSON body. Answers 401/403/404/422 itself and returns nothing then.
struct RecordChange {
    TenantCaller caller;
    QJsonObject record;
    QJsonObject body;
};
std::optional<RecordChange> beginRecordChange(DemoState& state, const RecordedRequest& request,
                                              Responder& responder, const QString& managePermission,
                                              const QString& collection, const QString& notFound);

// A validation failure as the service's framework reports it: a list of {loc, msg, type}.
void fieldError(Responder& responder, const QString& location, const QString& field,
                const QString& message);
// The request body as an object, or 422 when it is none.
std::optional<QJsonObject> jsonBody(const RecordedRequest& request, Responder& responder);

QString nowText();
QString instantText(const QDateTime& instant);
std::optional<QDateTime> parseInstant(const QJsonValue& value);
// An instant that has not passed: none, or later than now.
bool notPassed(const QJsonValue& instant);

QString trimmed(const QJsonValue& value);
bool isBlank(const QJsonValue& value);
QJsonValue trimmedOrNull(const QJsonValue& value);
// The record's "id".
QString recordId(const QJsonObject& record);

} // namespace tenant_scope
} // namespace devservice
