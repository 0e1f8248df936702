/*
 * Serves a signed-in user's notification inbox, delivery switches and registered devices. Setup
 * dates the seeded entries and binds each path to a handler, which authenticates, works on the
 * JSON collections held by DemoState and answers. Stored records carry a `user_id`: handlers use
 * it to keep users apart, and the views drop it before sending. Inbox order and unread state rest
 * on `created_at` and `read_at`, so seeded entries must be dated before the inbox is read.
 */
#include "demo/notification_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QJsonArray>

namespace devservice {

namespace notification_routes {

using namespace tenant_scope;

namespace {

const QString kNotifications = QStringLiteral("notifications");
const QString kPreferences = QStringLiteral("notification_preferences");
const QString kDevices = QStringLiteral("notification_devices");
const QString kNotFound = QStringLiteral("Bildirim bulunamadı.");
const QString kDeviceNotFound = QStringLiteral("Cihaz bulunamadı.");
const QStringList kCategories{QStringLiteral("SYSTEM"), QStringLiteral("ANNOUNCEMENT"),
                              QStringLiteral("SERVICE_REQUEST"), QStringLiteral("FINANCE")};
// These names serve as request fields, stored keys and answer keys at once. A switch added here
// appears in all three, and reads as on for records stored before it.
const QStringList kSwitches{QStringLiteral("email_enabled"), QStringLiteral("mobile_push_enabled"),
                            QStringLiteral("web_push_enabled"),
                            QStringLiteral("windows_push_enabled")};
const QStringList kPlatforms{QStringLiteral("WINDOWS"), QStringLiteral("ANDROID"),
                             QStringLiteral("IOS"), QStringLiteral("WEB")};
constexpr int kLargestPage = 100;

QString userIdOf(const QJsonObject& user)
{
    return user.value(u"id").toString();
}

bool belongsTo(const QJsonObject& record, const QString& userId)
{
    return record.value(u"user_id").toString() == userId;
}

// The entry as the service sends it: without the owner and the category's bookkeeping.
QJsonObject entryView(const QJsonObject& stored)
{
    QJsonObject entry = stored;
    entry.remove(QStringLiteral("user_id"));
    return entry;
}

// Works on a copy, so the stored device keeps the `user_id` that belongsTo needs.
QJsonObject deviceView(const QJsonObject& stored)
{
    QJsonObject device = stored;
    device.remove(QStringLiteral("user_id"));
    return device;
}

// Seeded entries give their age instead of a date, so the demo inbox is always recent.
void dateSeededEntries(DemoState& state)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonArray& entries = state.collection(kNotifications);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        QJsonObject entry = it->toObject();
        // An entry without an age has its date already, so a second pass leaves it alone.
        if (!entry.contains(u"age_minutes"))
            continue;
        // The read time counts from creation, not from now: an age of 90 with `read_after_minutes`
        // 30 gives an entry created 90 minutes ago and read 60 minutes ago. Without a numeric
        // `read_after_minutes` the entry is unread.
        const QDateTime created = now.addSecs(-60 * entry.value(u"age_minutes").toInteger());
        entry.insert(QStringLiteral("created_at"), instantText(created));
        const QJsonValue readAfter = entry.value(u"read_after_minutes");
        entry.insert(QStringLiteral("read_at"),
                     readAfter.isDouble()
                         ? QJsonValue(instantText(created.addSecs(60 * readAfter.toInteger())))
                         : QJsonValue(QJsonValue::Null));
        // The ages must go once used, or entryView would send them and another pass would date the
        // entry again.
        entry.remove(QStringLiteral("age_minutes"));
        entry.remove(QStringLiteral("read_after_minutes"));
        *it = entry;
    }
}

// The user's entries, newest first.
QList<QJsonObject> inboxOf(DemoState& state, const QString& userId)
{
    QList<QJsonObject> entries;
    for (const auto& value : state.collection(kNotifications)) {
        const QJsonObject entry = value.toObject();
        if (belongsTo(entry, userId))
            entries.append(entry);
    }
    // Comparing texts gives time order as long as each `created_at` has the UTC form instantText
    // writes. The stable sort keeps entries with equal times in stored order, so pages do not
    // shuffle between requests.
    std::stable_sort(
        entries.begin(), entries.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value(u"created_at").toString() > b.value(u"created_at").toString();
        });
    return entries;
}

// A whole number from the query within [lowest, highest], the fallback when it is not given, or
// nothing after answering 422.
std::optional<int> queryNumber(const RecordedRequest& request, Responder& responder,
                               const QString& key, int fallback, int lowest, int highest)
{
    // The fallback is for an absent key only. A value that is given but unusable is refused, not
    // clamped: with limits 1 to 100, both `limit=0` and `limit=abc` get the 422.
    if (!request.hasQuery(key))
        return fallback;
    bool ok = false;
    const int value = request.queryValue(key).toInt(&ok);
    if (!ok || value < lowest || value > highest) {
        fieldError(
            responder, QStringLiteral("query"), key,
            QStringLiteral("%1 ile %2 arasında bir tam sayı olmalıdır.").arg(lowest).arg(highest));
        return std::nullopt;
    }
    return value;
}

void listInbox(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return;
    const auto limit =
        queryNumber(request, responder, QStringLiteral("limit"), 40, 1, kLargestPage);
    if (!limit)
        return;
    const auto offset = queryNumber(request, responder, QStringLiteral("offset"), 0, 0, 1'000'000);
    if (!offset)
        return;
    const QList<QJsonObject> entries = inboxOf(state, userIdOf(*user));
    QJsonArray items;
    // With 95 entries and a limit of 40, offset 40 sends entries 40 to 79 and a next offset of 80;
    // offset 80 sends 80 to 94 and a null next offset, since 120 is past the end. An offset beyond
    // the inbox gives an empty page, not an error.
    for (qsizetype i = *offset; i < entries.size() && i < *offset + *limit; ++i)
        items.append(entryView(entries.at(i)));
    // Counts over the whole inbox, not just the page. Unread means an explicit null: a missing
    // `read_at` is undefined in Qt, for which isNull() is false, so such an entry would count as
    // read. Whatever stores an entry must write the null.
    const int unread = int(std::count_if(entries.begin(), entries.end(), [](const QJsonObject& e) {
        return e.value(u"read_at").isNull();
    }));
    const bool hasMore = *offset + *limit < entries.size();
    responder.json(
        QJsonObject{{QStringLiteral("items"), items},
                    {QStringLiteral("unread_count"), unread},
                    {QStringLiteral("has_more"), hasMore},
                    {QStringLiteral("next_offset"),
                     hasMore ? QJsonValue(*offset + *limit) : QJsonValue(QJsonValue::Null)}});
}

void markRead(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return;
    auto entry = state.findById(kNotifications, request.params.value(QStringLiteral("id")));
    // Someone else's entry is answered like a missing one, so ids cannot be probed.
    if (!entry || !belongsTo(*entry, userIdOf(*user))) {
        responder.detail(404, kNotFound);
        return;
    }
    // Marking an entry again keeps its first read time and still answers with the entry. The
    // lookup gave a copy, hence the replace.
    if (entry->value(u"read_at").isNull()) {
        entry->insert(QStringLiteral("read_at"), nowText());
        state.replace(kNotifications, *entry);
    }
    responder.json(entryView(*entry));
}

void markAllRead(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return;
    // Taken once, so all entries marked by this request share the same read time.
    const QString now = nowText();
    int updated = 0;
    QJsonArray& entries = state.collection(kNotifications);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        QJsonObject entry = it->toObject();
        // Entries already read keep their time and are not counted, so a repeated request answers
        // with 0.
        if (belongsTo(entry, userIdOf(*user)) && entry.value(u"read_at").isNull()) {
            entry.insert(QStringLiteral("read_at"), now);
            *it = entry;
            ++updated;
        }
    }
    responder.json(QJsonObject{{QStringLiteral("updated"), updated}});
}

// The user's switches of a category; every switch is on until the user turns it off.
QJsonObject preferenceOf(DemoState& state, const QString& userId, const QString& category)
{
    for (const auto& value : state.collection(kPreferences)) {
        const QJsonObject stored = value.toObject();
        if (belongsTo(stored, userId) && stored.value(u"category").toString() == category) {
            // Built from the known switches instead of copying the record, which keeps `user_id`
            // out of the answer. A stored record with only `email_enabled` false gives e-mail off
            // and the other three on.
            QJsonObject preference{{QStringLiteral("category"), category}};
            for (const QString& key : kSwitches)
                preference.insert(key, stored.value(key).toBool(true));
            return preference;
        }
    }
    QJsonObject preference{{QStringLiteral("category"), category}};
    for (const QString& key : kSwitches)
        preference.insert(key, true);
    return preference;
}

// Keeps one record per user and category by overwriting a match and appending otherwise. The
// preference is taken by value, so the `user_id` added here does not show up in the object
// updatePreference sends back.
void storePreference(DemoState& state, const QString& userId, QJsonObject preference)
{
    preference.insert(QStringLiteral("user_id"), userId);
    QJsonArray& stored = state.collection(kPreferences);
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const QJsonObject existing = it->toObject();
        if (belongsTo(existing, userId)
            && existing.value(u"category") == preference.value(u"category")) {
            *it = preference;
            return;
        }
    }
    stored.append(preference);
}

void listPreferences(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return;
    QJsonArray preferences;
    // Goes by the fixed category list, so a user who never changed anything still gets an entry
    // for each category, with its switches on.
    for (const QString& category : kCategories)
        preferences.append(preferenceOf(state, userIdOf(*user), category));
    responder.json(preferences);
}

void updatePreference(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return;
    const QString category = request.params.value(QStringLiteral("category"));
    if (!kCategories.contains(category)) {
        responder.detail(404, QStringLiteral("Bildirim kategorisi bulunamadı."));
        return;
    }
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // Starts from the current switches, so a body naming one of them leaves the others as they
    // were. Changes stay in this local object until the checks have passed; one bad value means
    // that nothing is stored.
    QJsonObject preference = preferenceOf(state, userIdOf(*user), category);
    for (const QString& key : kSwitches) {
        if (!body->contains(key))
            continue;
        if (!body->value(key).isBool()) {
            fieldError(responder, QStringLiteral("body"), key,
                       QStringLiteral("Geçerli bir mantıksal değer girin."));
            return;
        }
        preference.insert(key, body->value(key));
    }
    // Looks at the merged result and not at the body alone. Only the e-mail switch of this
    // category is held on; its push switches may be turned off.
    if (category == u"SYSTEM" && !preference.value(u"email_enabled").toBool()) {
        responder.detail(422, QStringLiteral("Hesap güvenliği e-postaları kapatılamaz."));
        return;
    }
    storePreference(state, userIdOf(*user), preference);
    responder.json(preference);
}

void listDevices(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return;
    QJsonArray devices;
    for (const auto& value : state.collection(kDevices)) {
        const QJsonObject device = value.toObject();
        if (belongsTo(device, userIdOf(*user)))
            devices.append(deviceView(device));
    }
    responder.json(devices);
}

// Registers this installation for push messages, or takes an earlier registration back in use.
void registerDevice(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const QString installation = trimmed(body->value(u"installation_id"));
    // Measured after trimming, so padding with spaces does not help a short id reach 16
    // characters.
    if (installation.size() < 16) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("installation_id"),
                   QStringLiteral("Kurulum kimliği en az 16 karakter olmalıdır."));
        return;
    }
    const QString platform = body->value(u"platform").toString();
    if (!kPlatforms.contains(platform)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("platform"),
                   QStringLiteral("Geçersiz platform."));
        return;
    }
    QJsonArray& devices = state.collection(kDevices);
    for (auto it = devices.begin(); it != devices.end(); ++it) {
        QJsonObject device = it->toObject();
        // A registration is identified by user, installation and platform together. The same
        // installation under another user gets a record of its own, and registering again under
        // the same three reuses the record with its id and creation time.
        if (belongsTo(device, userIdOf(*user))
            && device.value(u"installation_id").toString() == installation
            && device.value(u"platform").toString() == platform) {
            device.insert(QStringLiteral("enabled"), true);
            // The token is always taken from this request: a body without one, or with a blank
            // one, clears the stored token to null.
            device.insert(QStringLiteral("push_token"), trimmedOrNull(body->value(u"push_token")));
            device.insert(QStringLiteral("last_seen_at"), nowText());
            device.insert(QStringLiteral("revoked_at"), QJsonValue::Null);
            *it = device;
            responder.json(deviceView(device));
            return;
        }
    }
    const QJsonObject device{
        {QStringLiteral("id"), state.newId(QStringLiteral("dev"))},
        {QStringLiteral("user_id"), userIdOf(*user)},
        {QStringLiteral("installation_id"), installation},
        {QStringLiteral("platform"), platform},
        {QStringLiteral("device_name"), trimmedOrNull(body->value(u"device_name"))},
        {QStringLiteral("push_token"), trimmedOrNull(body->value(u"push_token"))},
        {QStringLiteral("enabled"), true},
        {QStringLiteral("created_at"), nowText()},
        {QStringLiteral("last_seen_at"), nowText()},
        {QStringLiteral("revoked_at"), QJsonValue::Null}};
    devices.append(device);
    responder.json(deviceView(device), 201);
}

// A revoked device stays listed, out of use.
void revokeDevice(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return;
    auto device = state.findById(kDevices, request.params.value(QStringLiteral("id")));
    if (!device || !belongsTo(*device, userIdOf(*user))) {
        responder.detail(404, kDeviceNotFound);
        return;
    }
    // The record stays in the collection so that registerDevice can find it by its installation
    // and enable it again under the same id. Revoking twice succeeds and moves `revoked_at` to the
    // later time.
    device->insert(QStringLiteral("enabled"), false);
    device->insert(QStringLiteral("revoked_at"), nowText());
    state.replace(kDevices, *device);
    responder.empty(204);
}

} // namespace
} // namespace notification_routes

void registerNotificationRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace notification_routes;
    // Runs once, ahead of the routes, so ages are measured from setup: an entry with an age of 5
    // is five minutes old now and grows older while the service runs.
    dateSeededEntries(state);
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/notifications"), listInbox);
    routes.add("POST", QStringLiteral("/notifications/read-all"), markAllRead);
    routes.add("PATCH", QStringLiteral("/notifications/{id}/read"), markRead);
    routes.add("GET", QStringLiteral("/notifications/preferences"), listPreferences);
    routes.add("PATCH", QStringLiteral("/notifications/preferences/{category}"), updatePreference);
    routes.add("GET", QStringLiteral("/notifications/devices"), listDevices);
    routes.add("POST", QStringLiteral("/notifications/devices"), registerDevice);
    routes.add("DELETE", QStringLiteral("/notifications/devices/{id}"), revokeDevice);
}

} // namespace devservice
