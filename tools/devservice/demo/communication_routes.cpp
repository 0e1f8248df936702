#include "demo/communication_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/tenant_scope.h"
#include "demo/notification_routes.h"
#include "server/dev_http_server.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

namespace devservice {

namespace communication_routes {

using namespace tenant_scope;

namespace {

const QString kTemplates = QStringLiteral("communication_templates");
const QString kLogs = QStringLiteral("message_logs");
const QString kSeenSends = QStringLiteral("app_notification_requests");
const QStringList kManualChannels{QStringLiteral("EMAIL"), QStringLiteral("WHATSAPP"),
                                  QStringLiteral("SMS")};
// A queued row counts as sent this long after it was written.
constexpr qint64 kDeliverySeconds = 4;

std::optional<TenantCaller> enterHeaderTenant(DemoState& state, const RecordedRequest& request,
                                              Responder& responder)
{
    return enterTenant(state, request, responder, QString::fromUtf8(request.header("X-Tenant-ID")));
}

QList<QJsonObject> ownRecords(DemoState& state, const QString& collection, const QString& tenantId)
{
    QList<QJsonObject> records;
    for (const auto& value : state.collection(collection)) {
        if (value.toObject().value(u"tenant_id").toString() == tenantId)
            records.append(value.toObject());
    }
    return records;
}

// The unit a person lives in or owns now, as "Block / Number", and its property.
std::pair<QJsonValue, QJsonValue> currentUnitOf(DemoState& state, const QString& personId)
{
    for (const auto& value : state.collection(QStringLiteral("unit_relations"))) {
        const QJsonObject relation = value.toObject();
        if (relation.value(u"person_id").toString() != personId
            || !relation.value(u"ends_at").isNull())
            continue;
        const auto unit =
            state.findById(QStringLiteral("units"), relation.value(u"unit_id").toString());
        if (!unit)
            continue;
        const auto block =
            state.findById(QStringLiteral("blocks"), unit->value(u"block_id").toString());
        const auto property =
            state.findById(QStringLiteral("properties"), unit->value(u"property_id").toString());
        const QString prefix = block ? block->value(u"name").toString() + u" / " : QString();
        return {QString(prefix + unit->value(u"unit_number").toString()),
                property ? property->value(u"name") : QJsonValue(QJsonValue::Null)};
    }
    return {QJsonValue::Null, QJsonValue::Null};
}

void listRecipients(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    QJsonArray recipients;
    for (const QJsonObject& person :
         ownRecords(state, QStringLiteral("people"), caller->tenantId)) {
        const auto [unitLabel, propertyName] = currentUnitOf(state, recordId(person));
        recipients.append(QJsonObject{
            {QStringLiteral("id"), recordId(person)},
            {QStringLiteral("full_name"), person.value(u"full_name")},
            {QStringLiteral("email"), person.value(u"email")},
            {QStringLiteral("phone"), person.value(u"phone_e164")},
            {QStringLiteral("unit_label"), unitLabel},
            {QStringLiteral("property_name"), propertyName},
            {QStringLiteral("has_panel_account"), !person.value(u"user_id").toString().isEmpty()}});
    }
    responder.json(recipients);
}

QJsonObject templateView(QJsonObject stored)
{
    return stored;
}

void listTemplates(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    const QString channel = request.queryValue(QStringLiteral("channel"));
    QJsonArray templates;
    for (const QJsonObject& stored : ownRecords(state, kTemplates, caller->tenantId)) {
        if (channel.isEmpty() || stored.value(u"channel").toString() == channel)
            templates.append(templateView(stored));
    }
    responder.json(templates);
}

bool isEmailAddress(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"));
    return shape.match(text).hasMatch();
}

bool isPhoneNumber(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral(R"(^\+?\d{10,15}$)"));
    return shape.match(QString(text).remove(u' ')).hasMatch();
}

// A delivery row as the history shows it: a queued row is sent a few seconds after it was made.
QJsonObject logView(const QJsonObject& stored)
{
    QJsonObject log = stored;
    const QDateTime created =
        QDateTime::fromString(stored.value(u"created_at").toString(), Qt::ISODateWithMs);
    if (stored.value(u"status").toString() == u"QUEUED" && created.isValid()
        && created.secsTo(QDateTime::currentDateTimeUtc()) >= kDeliverySeconds) {
        log.insert(QStringLiteral("status"), QStringLiteral("SENT"));
        log.insert(QStringLiteral("sent_at"), instantText(created.addSecs(kDeliverySeconds)));
    }
    return log;
}

QString filledFor(QString text, const QString& name, const QString& company)
{
    return text.replace(QStringLiteral("{{kiraci.ad_soyad}}"), name)
        .replace(QStringLiteral("{{site.ad}}"), company);
}

void sendManual(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const QString channel = body->value(u"channel").toString();
    if (!kManualChannels.contains(channel)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("channel"),
                   QStringLiteral("Geçersiz kanal."));
        return;
    }
    if (isBlank(body->value(u"message"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("message"),
                   QStringLiteral("Mesaj boş olamaz."));
        return;
    }
    const bool email = channel == u"EMAIL";
    struct Target {
        QJsonValue personId;
        QString name;
        QString contact;
    };
    QList<Target> targets;
    for (const auto& value : body->value(u"recipient_ids").toArray()) {
        const auto person =
            findOwnRecord(state, QStringLiteral("people"), value.toString(), caller->tenantId,
                          responder, QStringLiteral("Kişi bulunamadı."));
        if (!person)
            return;
        targets.append({value, person->value(u"full_name").toString(),
                        person->value(email ? u"email" : u"phone_e164").toString()});
    }
    if (!isBlank(body->value(u"custom_recipient_contact")))
        targets.append(
            {QJsonValue::Null, QString(), trimmed(body->value(u"custom_recipient_contact"))});
    if (targets.isEmpty()) {
        responder.detail(422, QStringLiteral("En az bir alıcı seçilmelidir."));
        return;
    }
    for (const Target& target : std::as_const(targets)) {
        if (email ? !isEmailAddress(target.contact) : !isPhoneNumber(target.contact)) {
            const QString who = target.name.isEmpty() ? target.contact : target.name;
            responder.detail(
                422, email ? who + QStringLiteral(" için geçerli bir e-posta adresi yok.")
                           : who + QStringLiteral(" için geçerli bir telefon numarası yok."));
            return;
        }
    }
    const auto tenant = state.findById(QStringLiteral("tenants"), caller->tenantId);
    const QString company = tenant ? tenant->value(u"name").toString() : QString();
    const QJsonValue templateId = body->value(u"template_id");
    const auto templ = state.findById(kTemplates, templateId.toString());
    const QString now = nowText();
    QJsonArray written;
    for (const Target& target : std::as_const(targets)) {
        const QString name = target.name.isEmpty() ? QStringLiteral("Sayın sakin") : target.name;
        const QJsonObject log{
            {QStringLiteral("id"), state.newId(QStringLiteral("log"))},
            {QStringLiteral("tenant_id"), caller->tenantId},
            {QStringLiteral("source"), QStringLiteral("MANUAL")},
            {QStringLiteral("channel"), channel},
            {QStringLiteral("recipient_id"), target.personId},
            {QStringLiteral("recipient_name"),
             target.name.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(target.name)},
            {QStringLiteral("recipient_contact"), target.contact},
            {QStringLiteral("template_id"), templ ? templateId : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("template_name"),
             templ ? templ->value(u"name") : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("subject"),
             isBlank(body->value(u"subject"))
                 ? QJsonValue(QJsonValue::Null)
                 : QJsonValue(filledFor(trimmed(body->value(u"subject")), name, company))},
            {QStringLiteral("message"),
             filledFor(body->value(u"message").toString(), name, company)},
            {QStringLiteral("status"), QStringLiteral("QUEUED")},
            {QStringLiteral("provider"),
             email ? QStringLiteral("system_mail") : QStringLiteral("generic_sms")},
            {QStringLiteral("provider_message_id"), QJsonValue::Null},
            {QStringLiteral("error_message"), QJsonValue::Null},
            {QStringLiteral("attempt_count"), 1},
            {QStringLiteral("scheduled_at"), QJsonValue::Null},
            {QStringLiteral("sent_at"), QJsonValue::Null},
            {QStringLiteral("delivered_at"), QJsonValue::Null},
            {QStringLiteral("created_at"), now}};
        state.collection(kLogs).append(log);
        written.append(log);
    }
    responder.json(QJsonObject{{QStringLiteral("queued"), written.size()},
                               {QStringLiteral("messages"), written}},
                   202);
}

// The users an audience reaches in the company.
QSet<QString> audienceUsers(DemoState& state, const QString& tenantId, const QString& audience)
{
    QSet<QString> users;
    for (const auto& value : state.collection(QStringLiteral("users"))) {
        const QJsonObject user = value.toObject();
        for (const auto& m : user.value(u"memberships").toArray()) {
            const QJsonObject membership = m.toObject();
            if (membership.value(u"tenant_id").toString() != tenantId)
                continue;
            const bool resident = membership.value(u"membership_type").toString() == u"RESIDENT";
            if (audience == u"ALL_TENANT_USERS" || (audience == u"ALL_RESIDENTS" && resident)
                || (audience == u"TENANT_STAFF" && !resident))
                users.insert(recordId(user));
        }
    }
    return users;
}

void sendAppNotification(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const QString title = trimmed(body->value(u"title"));
    if (title.size() < 3) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("title"),
                   QStringLiteral("Bildirim başlığı en az 3 karakter olmalıdır."));
        return;
    }
    if (isBlank(body->value(u"message"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("message"),
                   QStringLiteral("Mesaj boş olamaz."));
        return;
    }
    const QString audience = body->value(u"audience").toString();
    QSet<QString> users;
    if (audience == u"SELECTED_PEOPLE") {
        const QJsonArray ids = body->value(u"recipient_ids").toArray();
        if (ids.isEmpty()) {
            responder.detail(422, QStringLiteral("En az bir kişi seçilmelidir."));
            return;
        }
        for (const auto& id : ids) {
            const auto person =
                findOwnRecord(state, QStringLiteral("people"), id.toString(), caller->tenantId,
                              responder, QStringLiteral("Kişi bulunamadı."));
            if (!person)
                return;
            const QString user = person->value(u"user_id").toString();
            if (user.isEmpty()) {
                responder.detail(422, QStringLiteral("Seçilen kişinin panel hesabı yok."));
                return;
            }
            users.insert(user);
        }
    } else if (audience == u"ALL_RESIDENTS" || audience == u"TENANT_STAFF"
               || audience == u"ALL_TENANT_USERS") {
        users = audienceUsers(state, caller->tenantId, audience);
    } else {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("audience"),
                   QStringLiteral("Geçersiz hedef kitle."));
        return;
    }
    // A send the client repeats with the same request id delivers nothing new.
    const QString requestId = trimmed(body->value(u"client_request_id"));
    const QString seenKey = caller->tenantId + u'|' + requestId;
    for (const auto& seen : state.collection(kSeenSends)) {
        if (seen.toObject().value(u"key").toString() == seenKey) {
            responder.json(
                QJsonObject{{QStringLiteral("delivered"), 0}, {QStringLiteral("duplicate"), true}});
            return;
        }
    }
    if (!requestId.isEmpty())
        state.collection(kSeenSends).append(QJsonObject{{QStringLiteral("key"), seenKey}});
    const QString severity = body->value(u"severity").toString(QStringLiteral("INFO"));
    notices::customNotificationSent(state, users, title, trimmed(body->value(u"message")), severity,
                                    requestId);
    responder.json(QJsonObject{{QStringLiteral("delivered"), users.size()},
                               {QStringLiteral("duplicate"), false}});
}

void listHistory(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    const QString channel = request.queryValue(QStringLiteral("channel"));
    const QString status = request.queryValue(QStringLiteral("notification_status"));
    const QString search = request.queryValue(QStringLiteral("recipient_search")).toLower();
    const int limit = std::clamp(request.queryValue(QStringLiteral("limit")).toInt(), 1, 50);
    QList<QJsonObject> rows;
    for (const QJsonObject& stored : ownRecords(state, kLogs, caller->tenantId)) {
        const QJsonObject log = logView(stored);
        if ((!channel.isEmpty() && log.value(u"channel").toString() != channel)
            || (!status.isEmpty() && log.value(u"status").toString() != status))
            continue;
        if (!search.isEmpty() && !log.value(u"recipient_name").toString().toLower().contains(search)
            && !log.value(u"recipient_contact").toString().toLower().contains(search))
            continue;
        rows.append(log);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"created_at").toString() > b.value(u"created_at").toString();
    });
    QJsonArray answer;
    for (const QJsonObject& row : rows.mid(0, limit))
        answer.append(row);
    responder.json(answer);
}

} // namespace

} // namespace communication_routes

using namespace communication_routes;

void registerCommunicationRoutes(DevHttpServer& server, DemoState& state)
{
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/communication/recipients"), listRecipients);
    routes.add("GET", QStringLiteral("/communication/templates"), listTemplates);
    routes.add("POST", QStringLiteral("/communication/messages/send"), sendManual);
    routes.add("POST", QStringLiteral("/communication/app-notifications/send"),
               sendAppNotification);
    routes.add("GET", QStringLiteral("/communication/messages/history"), listHistory);
}

} // namespace devservice
