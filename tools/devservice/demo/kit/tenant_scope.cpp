/*
 * Decides whether a request may act inside a company, and gives routes the steps around that
 * decision: finding the company's record, reading the body, reporting a bad field, converting
 * times and texts. enterQueryTenant and enterHeaderTenant only find the company id and leave the
 * decision to enterTenant; beginRecordChange chains entry, record and body. A step that comes back
 * empty has already sent its answer, so the caller must return without answering again.
 */
#include "demo/kit/tenant_scope.h"

#include "demo/demo_state.h"
#include "demo/kit/account_access.h"
#include "server/dev_http_server.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace devservice::tenant_scope {

QString TenantCaller::fullName() const
{
    return user.value(u"full_name").toString();
}

bool isPlatformAdmin(const QJsonObject& user)
{
    return user.value(u"is_superadmin").toBool();
}

// A membership without `is_active` counts as active; only an explicit false suspends it. The
// search goes on past a suspended membership, so another active one for the same company still
// lets the user in.
std::optional<QJsonObject> staffMembership(const QJsonObject& user, const QString& tenantId)
{
    for (const auto& value : user.value(u"memberships").toArray()) {
        const auto membership = value.toObject();
        // A suspended account may not enter its company.
        if (membership.value(u"tenant_id").toString() == tenantId
            && membership.value(u"membership_type").toString() == u"TENANT"
            && membership.value(u"is_active").toBool(true))
            return membership;
    }
    return std::nullopt;
}

std::optional<TenantCaller> enterTenant(DemoState& state, const RecordedRequest& request,
                                        Responder& responder, const QString& tenantId,
                                        const QString& managePermission)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return std::nullopt;
    if (!state.findById(QStringLiteral("tenants"), tenantId)) {
        responder.detail(404, QStringLiteral("Firma bulunamadı."));
        return std::nullopt;
    }
    // An administrator leaves here, before the session, membership, closed-company and permission
    // checks, and so also enters a closed company.
    if (isPlatformAdmin(*user))
        return TenantCaller{*user, tenantId};
    if (state.sessionLeftCompany(request, tenantId)) {
        responder.detail(401, account_access::kNoSession);
        return std::nullopt;
    }
    const auto membership = staffMembership(*user, tenantId);
    if (!membership) {
        responder.detail(403, QStringLiteral("Bu firmaya erişim yetkiniz yok."));
        return std::nullopt;
    }
    // Comes after the membership check, so only the company's own staff are told that it is
    // closed; others get the plain refusal above.
    if (!account_access::isCompanyOpen(state, tenantId)) {
        responder.detail(403, account_access::kCompanyClosed);
        return std::nullopt;
    }
    // An empty `managePermission` means the route only reads, and membership is enough. Otherwise
    // an owner passes without the permission being listed, and other staff need that exact text in
    // `permissions`.
    if (!managePermission.isEmpty() && !membership->value(u"is_owner").toBool()
        && !membership->value(u"permissions").toArray().contains(managePermission)) {
        responder.detail(403, QStringLiteral("Bu işlem için yetkiniz yok."));
        return std::nullopt;
    }
    return TenantCaller{*user, tenantId};
}

std::optional<TenantCaller> enterQueryTenant(DemoState& state, const RecordedRequest& request,
                                             Responder& responder, const QString& managePermission)
{
    // Signing in is checked before the query key, so a request lacking both gets the sign-in
    // refusal and not the 422. enterTenant authenticates again for its own use.
    if (!state.authenticate(request, responder))
        return std::nullopt;
    const QString tenantId = request.queryValue(QStringLiteral("tenant_id"));
    if (tenantId.isEmpty()) {
        fieldError(responder, QStringLiteral("query"), QStringLiteral("tenant_id"),
                   QStringLiteral("Field required"));
        return std::nullopt;
    }
    return enterTenant(state, request, responder, tenantId, managePermission);
}

std::optional<TenantCaller> enterHeaderTenant(DemoState& state, const RecordedRequest& request,
                                              Responder& responder, const QString& managePermission)
{
    return enterTenant(state, request, responder, QString::fromUtf8(request.header("X-Tenant-ID")),
                       managePermission);
}

std::optional<QJsonObject> findOwnRecord(DemoState& state, const QString& collection,
                                         const QString& id, const QString& tenantId,
                                         Responder& responder, const QString& notFound)
{
    auto record = state.findById(collection, id);
    // Another company's record gets the same 404 as a missing one, so the answer does not reveal
    // that the id exists.
    if (!record || record->value(u"tenant_id").toString() != tenantId) {
        responder.detail(404, notFound);
        return std::nullopt;
    }
    return record;
}

// The body is read last, so a caller without access or with an unknown id is refused before any
// validation message. The record handed back is a copy: the route has to store it again for its
// edits to last.
std::optional<RecordChange> beginRecordChange(DemoState& state, const RecordedRequest& request,
                                              Responder& responder, const QString& managePermission,
                                              const QString& collection, const QString& notFound)
{
    auto caller = enterQueryTenant(state, request, responder, managePermission);
    if (!caller)
        return std::nullopt;
    auto record = findOwnRecord(state, collection, request.params.value(QStringLiteral("id")),
                                caller->tenantId, responder, notFound);
    if (!record)
        return std::nullopt;
    auto body = jsonBody(request, responder);
    if (!body)
        return std::nullopt;
    return RecordChange{std::move(*caller), std::move(*record), std::move(*body)};
}

void fieldError(Responder& responder, const QString& location, const QString& field,
                const QString& message)
{
    // An empty `field` leaves the location alone in `loc`: ["body"] for a body that is no object,
    // but ["query", "tenant_id"] for a missing key.
    const QJsonObject error{{QStringLiteral("type"), QStringLiteral("value_error")},
                            {QStringLiteral("loc"),
                             field.isEmpty() ? QJsonArray{location} : QJsonArray{location, field}},
                            {QStringLiteral("msg"), message}};
    responder.json(QJsonObject{{QStringLiteral("detail"), QJsonArray{error}}}, 422);
}

std::optional<QJsonObject> jsonBody(const RecordedRequest& request, Responder& responder)
{
    const auto body = request.json();
    if (!body.isObject()) {
        fieldError(responder, QStringLiteral("body"), QString(),
                   QStringLiteral("Geçerli bir JSON nesnesi bekleniyor."));
        return std::nullopt;
    }
    return body.toObject();
}

QString nowText()
{
    return instantText(QDateTime::currentDateTimeUtc());
}

QString instantText(const QDateTime& instant)
{
    // Converting to UTC first gives each text the same shape, with three decimals and a closing Z,
    // so comparing two texts also compares their times.
    return instant.toUTC().toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> parseInstant(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    // Instants are kept to the millisecond. Digits past it are cut, not rounded: the last
    // microsecond of a day (23:59:59.999999, how a relation ended on that day comes) stays on
    // that day instead of rounding up into the next one.
    static const QRegularExpression beyondMilliseconds(QStringLiteral("(\\.\\d{3})\\d+"));
    // The pattern needs a fourth decimal to match: .123Z stays as it is, and .123456Z becomes
    // .123Z with its zone suffix kept.
    QString text = value.toString();
    text.replace(beyondMilliseconds, QStringLiteral("\\1"));
    const auto instant = QDateTime::fromString(text, Qt::ISODateWithMs);
    return instant.isValid() ? std::optional<QDateTime>(instant) : std::nullopt;
}

bool notPassed(const QJsonValue& instant)
{
    const auto parsed = parseInstant(instant);
    // Text that cannot be parsed counts as no instant, and so as not passed. An instant equal to
    // now has passed.
    return !parsed || *parsed > QDateTime::currentDateTimeUtc();
}

QString trimmed(const QJsonValue& value)
{
    return value.toString().trimmed();
}

bool isBlank(const QJsonValue& value)
{
    // A number, a boolean or a missing key is blank too, so trimmedOrNull turns each of them into
    // null.
    return !value.isString() || value.toString().trimmed().isEmpty();
}

QJsonValue trimmedOrNull(const QJsonValue& value)
{
    return isBlank(value) ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed(value));
}

QString recordId(const QJsonObject& record)
{
    return record.value(u"id").toString();
}

} // namespace devservice::tenant_scope
