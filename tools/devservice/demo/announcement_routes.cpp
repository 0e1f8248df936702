#include "demo/announcement_routes.h"

#include "demo/demo_state.h"
#include "demo/property_routes.h"
#include "demo/tenant_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QJsonArray>

namespace devservice {

using namespace tenant_scope;

namespace {

const QString kApi = QStringLiteral("/api/v1");
const QString kAnnouncements = QStringLiteral("announcements");
const QString kNotFound = QStringLiteral("Duyuru bulunamadı.");
const QString kManage = QStringLiteral("announcements.manage");

bool isExpired(const QJsonObject& announcement)
{
    return !notPassed(announcement.value(u"expires_at"));
}

QJsonObject announcementView(DemoState& state, QJsonObject announcement)
{
    const auto property =
        state.findById(QStringLiteral("properties"), announcement.value(u"property_id").toString());
    announcement.insert(QStringLiteral("property_name"),
                        property ? property->value(u"name") : QJsonValue(QJsonValue::Null));
    announcement.insert(QStringLiteral("is_expired"), isExpired(announcement));
    announcement.remove(QStringLiteral("tenant_id"));
    return announcement;
}

void listAnnouncements(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    const bool onlyActive = request.queryValue(QStringLiteral("only_active")) == u"true";
    const bool archived = request.queryValue(QStringLiteral("archived")) == u"true";
    const QString now = nowText();
    QList<QJsonObject> found;
    for (const auto& value : state.collection(kAnnouncements)) {
        const auto record = value.toObject();
        if (record.value(u"tenant_id").toString() != caller->tenantId
            || record.value(u"is_archived").toBool() != archived)
            continue;
        if (onlyActive && (isExpired(record) || record.value(u"published_at").toString() > now))
            continue;
        found.append(record);
    }
    // Pinned first, then the newest.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const bool aPinned = a.value(u"is_pinned").toBool();
        const bool bPinned = b.value(u"is_pinned").toBool();
        if (aPinned != bPinned)
            return aPinned;
        return a.value(u"published_at").toString() > b.value(u"published_at").toString();
    });
    QJsonArray views;
    for (const auto& record : found)
        views.append(announcementView(state, record));
    responder.json(views);
}

// Checks an announcement body and copies it onto the record; answers 422 otherwise.
bool applyAnnouncement(DemoState& state, const QJsonObject& body, const QString& tenantId,
                       QJsonObject& record, Responder& responder)
{
    for (const auto* key : {"title", "body", "category"}) {
        if (isBlank(body.value(QLatin1String(key)))) {
            fieldError(responder, QStringLiteral("body"), QString::fromLatin1(key),
                       QStringLiteral("Bu alan zorunludur."));
            return false;
        }
    }
    const QJsonValue propertyId = body.value(u"property_id");
    if (!propertyId.isNull() && !propertyId.isUndefined()) {
        const auto property = state.findById(QStringLiteral("properties"), propertyId.toString());
        if (!property || property->value(u"tenant_id").toString() != tenantId
            || !register_records::isLiveProperty(state, propertyId.toString())) {
            responder.detail(422, QStringLiteral("Seçilen yapı bulunamadı."));
            return false;
        }
    }
    const auto published = parseInstant(body.value(u"published_at"));
    if (!published) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("published_at"),
                   QStringLiteral("Yayın tarihi geçerli değil."));
        return false;
    }
    QJsonValue expires(QJsonValue::Null);
    if (body.contains(u"expires_at") && !body.value(u"expires_at").isNull()) {
        const auto parsed = parseInstant(body.value(u"expires_at"));
        if (!parsed || *parsed <= *published) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("expires_at"),
                       QStringLiteral("Bitiş tarihi yayın tarihinden sonra olmalıdır."));
            return false;
        }
        expires = instantText(*parsed);
    }
    record.insert(QStringLiteral("property_id"),
                  propertyId.isString() ? propertyId : QJsonValue(QJsonValue::Null));
    record.insert(QStringLiteral("title"), trimmed(body.value(u"title")));
    record.insert(QStringLiteral("body"), trimmed(body.value(u"body")));
    record.insert(QStringLiteral("category"), body.value(u"category").toString());
    record.insert(QStringLiteral("is_pinned"), body.value(u"is_pinned").toBool());
    record.insert(QStringLiteral("published_at"), instantText(*published));
    record.insert(QStringLiteral("expires_at"), expires);
    return true;
}

void createAnnouncement(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    QJsonObject record{{QStringLiteral("id"), state.newId(QStringLiteral("an"))},
                       {QStringLiteral("tenant_id"), caller->tenantId},
                       {QStringLiteral("is_archived"), false},
                       {QStringLiteral("author_name"), caller->fullName()}};
    if (!applyAnnouncement(state, *body, caller->tenantId, record, responder))
        return;
    state.collection(kAnnouncements).append(record);
    responder.json(announcementView(state, record), 201);
}

void updateAnnouncement(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginRecordChange(state, request, responder, kManage, kAnnouncements, kNotFound);
    if (!change)
        return;
    auto& caller = change->caller;
    auto& record = change->record;
    const auto& body = change->body;
    if (!applyAnnouncement(state, body, caller.tenantId, record, responder))
        return;
    state.replace(kAnnouncements, record);
    responder.json(announcementView(state, record));
}

// Archiving and restoring move the announcement to and from the archive.
void setArchived(DemoState& state, const RecordedRequest& request, Responder& responder,
                 bool archived)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    auto record = findOwnRecord(state, kAnnouncements, request.params.value(QStringLiteral("id")),
                                caller->tenantId, responder, kNotFound);
    if (!record)
        return;
    if (record->value(u"is_archived").toBool() == archived) {
        responder.detail(404,
                         archived ? kNotFound : QStringLiteral("Arşivde böyle bir duyuru yok."));
        return;
    }
    record->insert(QStringLiteral("is_archived"), archived);
    state.replace(kAnnouncements, *record);
    if (archived)
        responder.empty(204);
    else
        responder.json(announcementView(state, *record));
}

} // namespace

void registerAnnouncementRoutes(DevHttpServer& server, DemoState& state)
{
    server.route("GET", kApi + u"/operations/announcements",
                 [&state](const RecordedRequest& request, Responder responder) {
                     listAnnouncements(state, request, responder);
                 });
    server.route("POST", kApi + u"/operations/announcements",
                 [&state](const RecordedRequest& request, Responder responder) {
                     createAnnouncement(state, request, responder);
                 });
    server.route("PATCH", kApi + u"/operations/announcements/{id}",
                 [&state](const RecordedRequest& request, Responder responder) {
                     updateAnnouncement(state, request, responder);
                 });
    server.route("DELETE", kApi + u"/operations/announcements/{id}",
                 [&state](const RecordedRequest& request, Responder responder) {
                     setArchived(state, request, responder, true);
                 });
    server.route("POST", kApi + u"/operations/announcements/{id}/restore",
                 [&state](const RecordedRequest& request, Responder responder) {
                     setArchived(state, request, responder, false);
                 });
}

} // namespace devservice
