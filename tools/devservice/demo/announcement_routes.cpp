/*
 * Supplies the announcement rules that registerRecordRoutes combines into the routes at
 * /operations/announcements. A new record starts from the newRecord lambda, and applyAnnouncement
 * checks a request body and fills the record from it. Stored records carry a tenant and a property
 * id; announcementView turns them into what a caller sees. Archiving only flips is_archived, which
 * the list filter then reads to choose between current and archived entries.
 */
#include "demo/announcement_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/notices.h"
#include "demo/kit/tenant_scope.h"
#include "demo/property_routes.h"
#include "demo/record_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QJsonArray>

namespace devservice {

namespace announcement_routes {

using namespace tenant_scope;

namespace {

const QString kAnnouncements = QStringLiteral("announcements");
// Shared by the route registration and by archive, so an unknown announcement and an already
// archived one are refused in the same words.
const QString kNotFound = QStringLiteral("Duyuru bulunamadı.");

// Used by both the view and the list filter, so the is_expired flag and the active-only list
// follow one rule.
bool isExpired(const QJsonObject& announcement)
{
    return !notPassed(announcement.value(u"expires_at"));
}

// Works on a copy, so the added property_name and is_expired and the removed tenant_id never reach
// the stored record.
QJsonObject announcementView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject announcement = stored;
    const auto property =
        state.findById(QStringLiteral("properties"), announcement.value(u"property_id").toString());
    // An announcement without a property, or whose property is no longer found, still carries the
    // key, with null in it.
    announcement.insert(QStringLiteral("property_name"),
                        property ? property->value(u"name") : QJsonValue(QJsonValue::Null));
    announcement.insert(QStringLiteral("is_expired"), isExpired(announcement));
    announcement.remove(QStringLiteral("tenant_id"));
    return announcement;
}

// Archived or current announcements as the query asks; only active ones are published and not
// expired.
RecordRoutes::ListFilter listFilter(const RecordedRequest& request)
{
    // Only the exact text "true" switches a flag on; "1" or "True" counts as off.
    const bool onlyActive = request.queryValue(QStringLiteral("only_active")) == u"true";
    const bool archived = request.queryValue(QStringLiteral("archived")) == u"true";
    // Taken once and captured by value: the lambda outlives this call, and each record's
    // published_at is then measured against the same moment.
    const QString now = nowText();
    return [onlyActive, archived, now](const QJsonObject& record) {
        // Archived and current entries never mix: without archived=true the archived ones are left
        // out, and with it only they remain.
        if (record.value(u"is_archived").toBool() != archived)
            return false;
        // The times are compared as text, which works only while published_at and nowText share a
        // form that sorts by time. An announcement dated tomorrow is thus held back from the
        // active list.
        return !onlyActive
               || (!isExpired(record) && record.value(u"published_at").toString() <= now);
    };
}

// Pinned first, then the newest.
bool pinnedThenNewest(const QJsonObject& a, const QJsonObject& b)
{
    const bool aPinned = a.value(u"is_pinned").toBool();
    const bool bPinned = b.value(u"is_pinned").toBool();
    // A pinned announcement from January comes before an unpinned one from March; dates decide
    // only between two of the same kind. Two equal entries give false both ways, as a sort
    // comparison must.
    if (aPinned != bPinned)
        return aPinned;
    return a.value(u"published_at").toString() > b.value(u"published_at").toString();
}

// Checks an announcement body and copies it onto the record; answers 422 otherwise.
bool applyAnnouncement(DemoState& state, const TenantCaller& caller, const QJsonObject& body,
                       QJsonObject& record, Responder& responder)
{
    const QString& tenantId = caller.tenantId;
    // Has to be read before title is inserted below. The newRecord lambda leaves title out, so its
    // absence marks a record that was never filled.
    const bool isNew = !record.contains(u"title");
    // All checks come before the first insert, so a refused body leaves the record as it was.
    for (const auto* key : {"title", "body", "category"}) {
        if (isBlank(body.value(QLatin1String(key)))) {
            fieldError(responder, QStringLiteral("body"), QString::fromLatin1(key),
                       QStringLiteral("Bu alan zorunludur."));
            return false;
        }
    }
    const QJsonValue propertyId = body.value(u"property_id");
    // A null or absent property_id skips the lookup and is stored as null, for an announcement
    // tied to no single property.
    if (!propertyId.isNull() && !propertyId.isUndefined()) {
        const auto property = state.findById(QStringLiteral("properties"), propertyId.toString());
        // Another tenant's property gets the same answer as a missing one, so the reply doesn't
        // reveal that it exists.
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
    // Stays null when the body has no expires_at, so an edit that omits it clears an end date set
    // earlier.
    QJsonValue expires(QJsonValue::Null);
    if (body.contains(u"expires_at") && !body.value(u"expires_at").isNull()) {
        const auto parsed = parseInstant(body.value(u"expires_at"));
        // The end must be strictly later: a start and an end both at 10:00 are refused.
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
    // A body without is_pinned stores false, so an edit has to repeat the flag to keep an
    // announcement pinned.
    record.insert(QStringLiteral("is_pinned"), body.value(u"is_pinned").toBool());
    record.insert(QStringLiteral("published_at"), instantText(*published));
    record.insert(QStringLiteral("expires_at"), expires);
    // The notice goes out for the first save only, not for edits, and comes last because it is
    // given the finished record.
    if (isNew)
        notices::announcementPublished(state, record);
    return true;
}

// Archiving and restoring move the announcement to and from the archive.
bool archive(DemoState&, const TenantCaller&, const RecordedRequest&, QJsonObject& record,
             Responder& responder)
{
    // Archiving twice is refused rather than ignored; the answer is given here before false is
    // returned.
    if (record.value(u"is_archived").toBool()) {
        responder.detail(404, kNotFound);
        return false;
    }
    record.insert(QStringLiteral("is_archived"), true);
    return true;
}

bool restore(DemoState&, const TenantCaller&, const RecordedRequest&, QJsonObject& record,
             Responder& responder)
{
    // The mirror of archive: an announcement that is not in the archive can't be restored and
    // answers 404.
    if (!record.value(u"is_archived").toBool()) {
        responder.detail(404, QStringLiteral("Arşivde böyle bir duyuru yok."));
        return false;
    }
    record.insert(QStringLiteral("is_archived"), false);
    return true;
}

} // namespace
} // namespace announcement_routes

void registerAnnouncementRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace announcement_routes;
    registerRecordRoutes(server, state,
                         {.path = QStringLiteral("/operations/announcements"),
                          .collection = kAnnouncements,
                          .managePermission = QStringLiteral("announcements.manage"),
                          .notFound = kNotFound,
                          .view = announcementView,
                          .listed = true,
                          .listFilter = listFilter,
                          .listOrder = pinnedThenNewest,
                          .newRecord =
                              [](DemoState& state, const TenantCaller& caller) {
                                  // Holds what the request body may not decide. applyAnnouncement
                                  // writes none of these fields, so an edit by somebody else keeps
                                  // the first author's name.
                                  return QJsonObject{
                                      {QStringLiteral("id"), state.newId(QStringLiteral("an"))},
                                      {QStringLiteral("tenant_id"), caller.tenantId},
                                      {QStringLiteral("is_archived"), false},
                                      {QStringLiteral("author_name"), caller.fullName()}};
                              },
                          .apply = applyAnnouncement,
                          .archive = archive,
                          .restore = restore});
}

} // namespace devservice
