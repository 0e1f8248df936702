#include "demo/notification_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QJsonArray>
#include <QSet>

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
        if (!entry.contains(u"age_minutes"))
            continue;
        const QDateTime created = now.addSecs(-60 * entry.value(u"age_minutes").toInteger());
        entry.insert(QStringLiteral("created_at"), instantText(created));
        const QJsonValue readAfter = entry.value(u"read_after_minutes");
        entry.insert(QStringLiteral("read_at"),
                     readAfter.isDouble()
                         ? QJsonValue(instantText(created.addSecs(60 * readAfter.toInteger())))
                         : QJsonValue(QJsonValue::Null));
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
    for (qsizetype i = *offset; i < entries.size() && i < *offset + *limit; ++i)
        items.append(entryView(entries.at(i)));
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
    if (!entry || !belongsTo(*entry, userIdOf(*user))) {
        responder.detail(404, kNotFound);
        return;
    }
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
    const QString now = nowText();
    int updated = 0;
    QJsonArray& entries = state.collection(kNotifications);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        QJsonObject entry = it->toObject();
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
        if (belongsTo(device, userIdOf(*user))
            && device.value(u"installation_id").toString() == installation
            && device.value(u"platform").toString() == platform) {
            device.insert(QStringLiteral("enabled"), true);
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

namespace notices {

namespace {

struct Notice {
    QString category;
    QString eventKey;
    QString severity;
    QString title;
    QString body;
    QString actionKey; // empty for none
    QString entityType;
    QString entityId;
};

void notify(DemoState& state, const QSet<QString>& userIds, const Notice& notice)
{
    const QString now = tenant_scope::nowText();
    for (const QString& userId : userIds) {
        if (userId.isEmpty())
            continue;
        state.collection(notification_routes::kNotifications)
            .append(QJsonObject{{QStringLiteral("id"), state.newId(QStringLiteral("ntf"))},
                                {QStringLiteral("user_id"), userId},
                                {QStringLiteral("category"), notice.category},
                                {QStringLiteral("event_key"), notice.eventKey},
                                {QStringLiteral("severity"), notice.severity},
                                {QStringLiteral("title"), notice.title},
                                {QStringLiteral("body"), notice.body},
                                {QStringLiteral("action_key"), notice.actionKey.isEmpty()
                                                                   ? QJsonValue(QJsonValue::Null)
                                                                   : QJsonValue(notice.actionKey)},
                                {QStringLiteral("entity_type"), notice.entityType},
                                {QStringLiteral("entity_id"), notice.entityId},
                                {QStringLiteral("created_at"), now},
                                {QStringLiteral("read_at"), QJsonValue::Null}});
    }
}

// Everyone on the company's staff, the platform's administrators aside.
QSet<QString> staffOf(DemoState& state, const QString& tenantId)
{
    QSet<QString> users;
    for (const auto& value : state.collection(QStringLiteral("users"))) {
        const QJsonObject user = value.toObject();
        for (const auto& membership : user.value(u"memberships").toArray()) {
            const QJsonObject m = membership.toObject();
            if (m.value(u"tenant_id").toString() == tenantId
                && m.value(u"membership_type").toString() == u"TENANT")
                users.insert(notification_routes::userIdOf(user));
        }
    }
    return users;
}

QString userOfPerson(DemoState& state, const QJsonValue& personId)
{
    const auto person = state.findById(QStringLiteral("people"), personId.toString());
    return person ? person->value(u"user_id").toString() : QString();
}

// Residents with an account who own or live in the unit now.
QSet<QString> residentsOf(DemoState& state, const QString& unitId)
{
    QSet<QString> users;
    for (const auto& value : state.collection(QStringLiteral("unit_relations"))) {
        const QJsonObject relation = value.toObject();
        if (relation.value(u"unit_id").toString() == unitId && relation.value(u"ends_at").isNull())
            users.insert(userOfPerson(state, relation.value(u"person_id")));
    }
    users.remove(QString());
    return users;
}

QSet<QString> residentsOfCompany(DemoState& state, const QString& tenantId)
{
    QSet<QString> users;
    for (const auto& value : state.collection(QStringLiteral("people"))) {
        const QJsonObject person = value.toObject();
        if (person.value(u"tenant_id").toString() == tenantId)
            users.insert(person.value(u"user_id").toString());
    }
    users.remove(QString());
    return users;
}

// "Lale Bahçesi Sitesi A Blok Daire 5", "Çınar İş Merkezi Ana Blok Ofis 101"
QString unitText(DemoState& state, const QJsonValue& unitId)
{
    static const QHash<QString, QString> kinds{
        {QStringLiteral("APARTMENT"), QStringLiteral("Daire")},
        {QStringLiteral("OFFICE"), QStringLiteral("Ofis")},
        {QStringLiteral("SHOP"), QStringLiteral("Dükkân")},
        {QStringLiteral("STORAGE"), QStringLiteral("Depo")},
    };
    const auto unit = state.findById(QStringLiteral("units"), unitId.toString());
    if (!unit)
        return QStringLiteral("Bağımsız bölüm");
    QStringList parts;
    if (const auto property =
            state.findById(QStringLiteral("properties"), unit->value(u"property_id").toString()))
        parts.append(property->value(u"name").toString());
    if (const auto block =
            state.findById(QStringLiteral("blocks"), unit->value(u"block_id").toString()))
        parts.append(block->value(u"name").toString());
    parts.append(kinds.value(unit->value(u"unit_type").toString(), QStringLiteral("Bölüm")));
    parts.append(unit->value(u"unit_number").toString());
    return parts.join(u' ');
}

// "₺1.250,00", "-₺12,50"
QString liraText(const QJsonValue& amount)
{
    return kurus::screenText(kurus::fromStored(amount));
}

} // namespace

void collectionRecorded(DemoState& state, const QJsonObject& collection)
{
    const QString unit = unitText(state, collection.value(u"unit_id"));
    const QString amount = liraText(collection.value(u"amount"));
    const QString id = collection.value(u"id").toString();
    notify(state, staffOf(state, collection.value(u"tenant_id").toString()),
           {QStringLiteral("FINANCE"), QStringLiteral("dues.collection_recorded"),
            QStringLiteral("SUCCESS"), QStringLiteral("Tahsilat kaydedildi"),
            unit + u" için " + amount + u" tahsilat işlendi.", QStringLiteral("tenant.payments"),
            QStringLiteral("collection"), id});
    notify(state, residentsOf(state, collection.value(u"unit_id").toString()),
           {QStringLiteral("FINANCE"), QStringLiteral("dues.collection_recorded"),
            QStringLiteral("SUCCESS"), QStringLiteral("Ödemeniz hesabınıza işlendi"),
            unit + u" için " + amount + u" tutarındaki ödemeniz borcunuzdan düşüldü.",
            QStringLiteral("resident.payments"), QStringLiteral("collection"), id});
}

void paymentReviewed(DemoState& state, const QJsonObject& payment)
{
    const bool approved = payment.value(u"status").toString() == u"APPROVED";
    const QString amount = liraText(payment.value(u"amount"));
    const QString id = payment.value(u"id").toString();
    const QString submitter = payment.value(u"submitted_by").toString();
    notify(state, staffOf(state, payment.value(u"tenant_id").toString()),
           {QStringLiteral("FINANCE"),
            approved ? QStringLiteral("payments.approved") : QStringLiteral("payments.rejected"),
            approved ? QStringLiteral("SUCCESS") : QStringLiteral("WARNING"),
            approved ? QStringLiteral("Ödeme onaylandı")
                     : QStringLiteral("Ödeme bildirimi reddedildi"),
            submitter + u" tarafından bildirilen " + amount + u" tutarındaki ödeme "
                + (approved ? u"onaylandı ve tahsilata işlendi." : u"reddedildi."),
            QStringLiteral("tenant.payments"), QStringLiteral("payment"), id});
    const QString reason = payment.value(u"rejection_reason").toString();
    notify(state, {payment.value(u"submitter_user_id").toString()},
           {QStringLiteral("FINANCE"),
            approved ? QStringLiteral("payments.approved") : QStringLiteral("payments.rejected"),
            approved ? QStringLiteral("SUCCESS") : QStringLiteral("CRITICAL"),
            approved ? QStringLiteral("Ödemeniz onaylandı")
                     : QStringLiteral("Ödeme bildiriminiz reddedildi"),
            approved
                ? QString(amount + u" tutarındaki ödemeniz onaylandı. Teşekkür ederiz.")
                : QString(amount + u" tutarındaki bildiriminiz reddedildi. Gerekçe: " + reason),
            QStringLiteral("resident.payments"), QStringLiteral("payment"), id});
}

void requestStatusChanged(DemoState& state, const QJsonObject& request)
{
    static const QHash<QString, std::pair<QString, QString>> statuses{
        {QStringLiteral("OPEN"), {QStringLiteral("yeniden açıldı"), QStringLiteral("INFO")}},
        {QStringLiteral("IN_PROGRESS"), {QStringLiteral("işleme alındı"), QStringLiteral("INFO")}},
        {QStringLiteral("RESOLVED"), {QStringLiteral("çözüldü"), QStringLiteral("SUCCESS")}},
        {QStringLiteral("CLOSED"), {QStringLiteral("kapatıldı"), QStringLiteral("SUCCESS")}},
        {QStringLiteral("REJECTED"), {QStringLiteral("reddedildi"), QStringLiteral("WARNING")}},
    };
    const auto [said, severity] =
        statuses.value(request.value(u"status").toString(),
                       {QStringLiteral("güncellendi"), QStringLiteral("INFO")});
    const QString what = request.value(u"title").toString() + u" ("
                         + request.value(u"reference_no").toString() + u")";
    const QString id = request.value(u"id").toString();
    QString body = what + u" talebi " + said + u'.';
    const QString note = request.value(u"resolution_note").toString();
    if (!note.isEmpty())
        body += u" Not: " + note;
    notify(state, staffOf(state, request.value(u"tenant_id").toString()),
           {QStringLiteral("SERVICE_REQUEST"), QStringLiteral("service_requests.status_changed"),
            severity, u"Talep " + said, body, QStringLiteral("service_request.detail"),
            QStringLiteral("service_request"), id});
    notify(state, {userOfPerson(state, request.value(u"person_id"))},
           {QStringLiteral("SERVICE_REQUEST"), QStringLiteral("service_requests.status_changed"),
            severity, u"Talebiniz " + said, body, QStringLiteral("resident.service_requests"),
            QStringLiteral("service_request"), id});
}

void announcementPublished(DemoState& state, const QJsonObject& announcement)
{
    const QString tenantId = announcement.value(u"tenant_id").toString();
    const QString title = announcement.value(u"title").toString();
    const QString id = announcement.value(u"id").toString();
    notify(state, residentsOfCompany(state, tenantId),
           {QStringLiteral("ANNOUNCEMENT"), QStringLiteral("announcements.published"),
            QStringLiteral("INFO"), title, announcement.value(u"body").toString(),
            QStringLiteral("resident.announcements"), QStringLiteral("announcement"), id});
    notify(state, staffOf(state, tenantId),
           {QStringLiteral("ANNOUNCEMENT"), QStringLiteral("announcements.published"),
            QStringLiteral("INFO"), QStringLiteral("Duyuru yayınlandı"),
            u"\"" + title + u"\" duyurusu sakinlere yayınlandı.",
            QStringLiteral("tenant.communication"), QStringLiteral("announcement"), id});
}

void bankAccountChanged(DemoState& state, const QJsonObject& account, AccountChange change)
{
    const QString iban = account.value(u"iban").toString();
    const QString shown =
        account.value(u"bank_name").toString() + u" " + iban.left(4) + u" … " + iban.right(2);
    const QString title = change == AccountChange::Added ? QStringLiteral("Tahsilat hesabı eklendi")
                          : change == AccountChange::Changed
                              ? QStringLiteral("Tahsilat hesabı güncellendi")
                              : QStringLiteral("Tahsilat hesabı kaldırıldı");
    const QString body =
        change == AccountChange::Deactivated
            ? QString(shown
                      + u" hesabı sakin panelinden kaldırıldı; kayıt pasif olarak saklanıyor.")
            : QString(shown + u" hesabı sakin panelinde ödeme talimatı olarak görünüyor.");
    notify(
        state, staffOf(state, account.value(u"tenant_id").toString()),
        {QStringLiteral("FINANCE"), QStringLiteral("bank_accounts.changed"),
         change == AccountChange::Deactivated ? QStringLiteral("WARNING") : QStringLiteral("INFO"),
         title, body, QString(), QStringLiteral("bank_account"), account.value(u"id").toString()});
}

void debtReminderSent(DemoState& state, const QSet<QString>& userIds, const QString& reminderId)
{
    notify(state, userIds,
           {QStringLiteral("FINANCE"), QStringLiteral("dues.debt_reminder"),
            QStringLiteral("WARNING"), QStringLiteral("Ödeme hatırlatması"),
            QStringLiteral("Vadesi geçmiş aidat veya ortak gider borcunuz bulunuyor. Ayrıntılar "
                           "için hesap ekstrenize bakabilirsiniz."),
            QStringLiteral("resident.debts"), QStringLiteral("debt_reminder"), reminderId});
}

void customNotificationSent(DemoState& state, const QSet<QString>& userIds, const QString& title,
                            const QString& body, const QString& severity, const QString& requestId)
{
    notify(state, userIds,
           {QStringLiteral("COMMUNICATION"), QStringLiteral("communication.custom"), severity,
            title, body, QStringLiteral("notifications"), QStringLiteral("app_notification"),
            requestId});
}

} // namespace notices
} // namespace devservice
