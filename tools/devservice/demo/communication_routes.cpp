/*
 * Serves the messaging side of the demo: recipients, templates, manual sends, app notifications,
 * delivery history, automation rules and channel settings, kept as JSON records in DemoState. A
 * handler first enters the caller's company through enterHeaderTenant, and the handlers that send
 * or change something also name a permission there. When enterHeaderTenant, jsonBody or
 * findOwnRecord comes back empty, the handler returns without an answer of its own, because the
 * helper was given the responder. Records are edited as copies and reach the store only through
 * replace, append or removeRecord, after the checks have passed. No message leaves the program
 * here: a manual send writes QUEUED rows, and logView shows them as SENT once enough time has
 * passed.
 */
#include "demo/communication_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/notices.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

namespace devservice {

namespace communication_routes {

using namespace tenant_scope;

namespace {

// These are the collection names under which DemoState keeps the records. Reads and writes must
// use the same constant, or a record would be written to one collection and looked for in another.
const QString kTemplates = QStringLiteral("communication_templates");
const QString kLogs = QStringLiteral("message_logs");
// Holds one object per remembered send with nothing but a `key` in it, so findOwnRecord and
// ownRecords, which work by id or company, are of no use on it.
const QString kSeenSends = QStringLiteral("app_notification_requests");
const QString kAutomations = QStringLiteral("communication_automations");
const QString kChannels = QStringLiteral("communication_channels");
// Needed for changing templates, rules and channels and for retrying a message. Sending asks for
// kSendPermission instead, and the plain lists ask for no permission by name.
const QString kCommunicationManage = QStringLiteral("communication.manage");
// What the permission catalogue names for sending: "Duyuru yayınlar, sakinlere e-posta, SMS ve
// uygulama bildirimi gönderir."
const QString kSendPermission = QStringLiteral("announcements.manage");
// The events a rule may react to. createAutomation compares the text exactly, so "dues_created" in
// lower case is refused.
const QStringList kAutomationTriggers{
    QStringLiteral("DUES_CREATED"),   QStringLiteral("DUES_DUE_SOON"),
    QStringLiteral("DUES_OVERDUE"),   QStringLiteral("PAYMENT_RECEIVED"),
    QStringLiteral("RESIDENT_ADDED"), QStringLiteral("ANNOUNCEMENT_PUBLISHED")};
// The channels accepted for manual messages, templates and rules alike. App notifications have
// their own route and are not among them.
const QStringList kManualChannels{QStringLiteral("EMAIL"), QStringLiteral("WHATSAPP"),
                                  QStringLiteral("SMS")};
// A queued row counts as sent this long after it was written.
constexpr qint64 kDeliverySeconds = 4;

// Removes the record with `id` from a collection; false when there is none.
bool removeRecord(DemoState& state, const QString& collection, const QString& id)
{
    // Must be a reference: removing from a copy of the array would leave the stored collection as
    // it was. The function returns right after removeAt, so the shifted indexes of the later
    // records do not matter.
    QJsonArray& records = state.collection(collection);
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records.at(i).toObject().value(u"id").toString() == id) {
            records.removeAt(i);
            return true;
        }
    }
    return false;
}

// Copies the records of one company out of a collection, in stored order. Callers may keep or
// change the copies freely, but a change reaches the store only when it is written back with
// replace.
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
    // The first relation that fits wins, so a person with two current units is shown with the one
    // stored earlier. `ends_at` has to be an explicit null: a relation without the key reads as
    // undefined, for which isNull() is false, and is passed over.
    for (const auto& value : state.collection(QStringLiteral("unit_relations"))) {
        const QJsonObject relation = value.toObject();
        if (relation.value(u"person_id").toString() != personId
            || !relation.value(u"ends_at").isNull())
            continue;
        // A relation whose unit no longer exists does not end the search; the next relation of the
        // same person is tried.
        const auto unit =
            state.findById(QStringLiteral("units"), relation.value(u"unit_id").toString());
        if (!unit)
            continue;
        const auto block =
            state.findById(QStringLiteral("blocks"), unit->value(u"block_id").toString());
        const auto property =
            state.findById(QStringLiteral("properties"), unit->value(u"property_id").toString());
        // A unit without a known block is shown by its number alone: block "A" with unit "12"
        // gives "A / 12", no block gives "12".
        const QString prefix = block ? block->value(u"name").toString() + u" / " : QString();
        return {QString(prefix + unit->value(u"unit_number").toString()),
                property ? property->value(u"name") : QJsonValue(QJsonValue::Null)};
    }
    // Two nulls rather than empty strings, so the client can tell that the person has no current
    // unit.
    return {QJsonValue::Null, QJsonValue::Null};
}

// Lists the company's people with what a sender needs to choose among them. People lacking an
// e-mail or phone are listed too; sendManual is where the contact is checked for the chosen
// channel.
void listRecipients(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    QJsonArray recipients;
    for (const QJsonObject& person :
         ownRecords(state, QStringLiteral("people"), caller->tenantId)) {
        // `has_panel_account` below tests the same `user_id` that sendAppNotification requires, so
        // a person shown with false here would be refused there as a selected recipient.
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

// The single place that decides how a template looks in an answer; the list, create and update
// handlers go through it. At present the stored record is answered unchanged.
QJsonObject templateView(QJsonObject stored)
{
    return stored;
}

void listTemplates(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    // An absent filter reads as an empty string and lets templates of any channel through;
    // otherwise the channel must match exactly.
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

// Spaces are dropped from a copy before matching, so "+90 555 123 45 67" is tested as
// "+905551234567", a plus and 12 digits, and passes. Other separators such as dashes or brackets
// make it fail, and so does an empty text. The caller keeps the number as it was written.
bool isPhoneNumber(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral(R"(^\+?\d{10,15}$)"));
    return shape.match(QString(text).remove(u' ')).hasMatch();
}

// A delivery row as the history shows it: a queued row is sent a few seconds after it was made.
QJsonObject logView(const QJsonObject& stored)
{
    // Works on a copy, so the stored row stays QUEUED for good and the SENT state is worked out
    // anew at each reading. Code that needs the status a user sees has to ask this function, not
    // the record.
    QJsonObject log = stored;
    // A row queued for later (or queued again) counts from then, else from when it was made.
    const QJsonValue queuedAt = stored.value(u"scheduled_at").isString()
                                    ? stored.value(u"scheduled_at")
                                    : stored.value(u"created_at");
    // A row queued at 10:00:00 is still QUEUED at 10:00:03 and reads as SENT from 10:00:04 on. A
    // time in the future gives a negative distance and stays QUEUED, and an unreadable time is
    // never counted as sent.
    const QDateTime queued = QDateTime::fromString(queuedAt.toString(), Qt::ISODateWithMs);
    if (stored.value(u"status").toString() == u"QUEUED" && queued.isValid()
        && queued.secsTo(QDateTime::currentDateTimeUtc()) >= kDeliverySeconds) {
        // The sending time is derived from the queueing time, not from the moment of reading, so
        // repeated reads give the same `sent_at`.
        log.insert(QStringLiteral("status"), QStringLiteral("SENT"));
        log.insert(QStringLiteral("sent_at"), instantText(queued.addSecs(kDeliverySeconds)));
    }
    return log;
}

// Fills in the two placeholders a message may carry, wherever they occur in the text. Any other
// placeholder is left standing as written. `text` is taken by value, so the caller's original is
// untouched and can be filled again for the next recipient.
QString filledFor(QString text, const QString& name, const QString& company)
{
    return text.replace(QStringLiteral("{{kiraci.ad_soyad}}"), name)
        .replace(QStringLiteral("{{site.ad}}"), company);
}

// Works in two passes: the recipients are first gathered and checked, and only then are rows
// written, one per target. A single unknown person or unusable contact therefore refuses the whole
// send and leaves no half-written batch in the history.
void sendManual(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kSendPermission);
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
    // Decides which contact is read from a person, which check it must pass and which provider the
    // row names. WhatsApp and SMS both take the phone number.
    const bool email = channel == u"EMAIL";
    struct Target {
        QJsonValue personId;
        QString name;
        QString contact;
    };
    // Listed people come first, followed by the contact typed in by hand. That last one has a null
    // person id and an empty name, which the code below uses to recognise it.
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
    // Reached with an empty list when `recipient_ids` is missing, empty or not an array and no
    // contact was typed in, since toArray() then gives an empty array.
    if (targets.isEmpty()) {
        responder.detail(422, QStringLiteral("En az bir alıcı seçilmelidir."));
        return;
    }
    // A person without an e-mail or phone has an empty contact and fails here. The answer names
    // the person, or the contact itself when there is no name.
    for (const Target& target : std::as_const(targets)) {
        if (email ? !isEmailAddress(target.contact) : !isPhoneNumber(target.contact)) {
            const QString who = target.name.isEmpty() ? target.contact : target.name;
            responder.detail(
                422, email ? who + QStringLiteral(" için geçerli bir e-posta adresi yok.")
                           : who + QStringLiteral(" için geçerli bir telefon numarası yok."));
            return;
        }
    }
    // A template the message names is one of the company's own.
    const QJsonValue templateId = body->value(u"template_id");
    // Stays empty when the body names no template. The template is only noted on the row by id and
    // name: the text sent is the body's `message`, not the template's own. Since the name is
    // copied, the history still shows it after the template is renamed or deleted.
    std::optional<QJsonObject> templ;
    if (!templateId.isNull() && !templateId.isUndefined()) {
        templ = findOwnRecord(state, kTemplates, templateId.toString(), caller->tenantId, responder,
                              QStringLiteral("Şablon bulunamadı."));
        if (!templ)
            return;
    }
    const auto tenant = state.findById(QStringLiteral("tenants"), caller->tenantId);
    const QString company = tenant ? tenant->value(u"name").toString() : QString();
    // Taken once before the loop so that the rows of one send share their `created_at`. The
    // history sorts on that field with a stable sort, which then keeps them in the order they were
    // written.
    const QString now = nowText();
    QJsonArray written;
    for (const Target& target : std::as_const(targets)) {
        // The fallback greeting goes into the text only. `recipient_name` is stored as null for a
        // contact typed in by hand, so the history does not show the greeting as a name.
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
    // Answers 202 because the rows are only queued at this point; they turn to SENT later, when
    // logView reads them.
    responder.json(QJsonObject{{QStringLiteral("queued"), written.size()},
                               {QStringLiteral("messages"), written}},
                   202);
}

// The users an audience reaches in the company.
QSet<QString> audienceUsers(DemoState& state, const QString& tenantId, const QString& audience)
{
    // A set, because a user may hold several memberships in the same company and must still be
    // reached once. Someone who is both a resident and staff there belongs to either audience. An
    // audience name not handled below yields nobody, so the caller checks the name first.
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

// Works out which users to reach, drops a repeated request, and hands the rest to the notices
// module. The body is checked before the repeat test, so a faulty repeat gets the error and not
// the duplicate answer.
void sendAppNotification(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kSendPermission);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // Trimmed before it is measured, so spaces around a short title do not help it reach three
    // characters.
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
    // Selected people are named by person id but reached through their panel account. One person
    // without an account refuses the whole send, as the client expects the chosen people to be
    // reached together. Two people sharing an account count as one user.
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
    // The company id is part of the key, so two companies using the same request id do not block
    // each other: "t1|abc" and "t2|abc" differ. A request without an id gives "t1|", which is not
    // stored below and so does not match an earlier send.
    const QString seenKey = caller->tenantId + u'|' + requestId;
    for (const auto& seen : state.collection(kSeenSends)) {
        if (seen.toObject().value(u"key").toString() == seenKey) {
            responder.json(
                QJsonObject{{QStringLiteral("delivered"), 0}, {QStringLiteral("duplicate"), true}});
            return;
        }
    }
    // Remembered only here, after the audience has been accepted, so a request refused above can
    // be corrected and sent again under the same id.
    if (!requestId.isEmpty())
        state.collection(kSeenSends).append(QJsonObject{{QStringLiteral("key"), seenKey}});
    // Falls back to INFO when the severity is missing or not a string; other texts are passed on
    // as they are.
    const QString severity = body->value(u"severity").toString(QStringLiteral("INFO"));
    notices::customNotificationSent(state, users, title, trimmed(body->value(u"message")), severity,
                                    requestId);
    // Counts distinct users, which can be fewer than the people selected.
    responder.json(QJsonObject{{QStringLiteral("delivered"), users.size()},
                               {QStringLiteral("duplicate"), false}});
}

// Lists the company's messages, newest first, narrowed by channel, status and a search in name or
// contact. The filters run first, then the sort, then the cut to the limit, so the limit counts
// matching rows only.
void listHistory(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    const QString channel = request.queryValue(QStringLiteral("channel"));
    const QString status = request.queryValue(QStringLiteral("notification_status"));
    const QString search = request.queryValue(QStringLiteral("recipient_search")).toLower();
    // A missing or unreadable limit parses as 0 and is raised to 1; 200 is lowered to 50.
    const int limit = std::clamp(request.queryValue(QStringLiteral("limit")).toInt(), 1, 50);
    QList<QJsonObject> rows;
    for (const QJsonObject& stored : ownRecords(state, kLogs, caller->tenantId)) {
        // The status filter must see the view and not the stored row: a message delivered a minute
        // ago is still stored as QUEUED, and a search for SENT would otherwise miss it.
        const QJsonObject log = logView(stored);
        if ((!channel.isEmpty() && log.value(u"channel").toString() != channel)
            || (!status.isEmpty() && log.value(u"status").toString() != status))
            continue;
        // A null name reads as an empty text, so a contact typed in by hand is still found by its
        // address or number. Both sides are lowered, which makes the search ignore case.
        if (!search.isEmpty() && !log.value(u"recipient_name").toString().toLower().contains(search)
            && !log.value(u"recipient_contact").toString().toLower().contains(search))
            continue;
        rows.append(log);
    }
    // The times are compared as text, which gives the right order only while they are written in
    // one fixed format with the largest unit first.
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"created_at").toString() > b.value(u"created_at").toString();
    });
    QJsonArray answer;
    for (const QJsonObject& row : rows.mid(0, limit))
        answer.append(row);
    responder.json(answer);
}

// Answers the field error itself when the channel is refused, so callers just return on false. A
// missing or non-text channel reads as an empty string and is refused as well.
bool isManualChannel(const QJsonValue& channel, Responder& responder)
{
    if (kManualChannels.contains(channel.toString()))
        return true;
    fieldError(responder, QStringLiteral("body"), QStringLiteral("channel"),
               QStringLiteral("Geçersiz kanal."));
    return false;
}

// Stores a new, active template for the caller's company. The channel, name and text are required;
// a blank subject or description goes through trimmedOrNull.
void createTemplate(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kCommunicationManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body || !isManualChannel(body->value(u"channel"), responder))
        return;
    if (isBlank(body->value(u"name")) || isBlank(body->value(u"body"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("name"),
                   QStringLiteral("Şablon adı ve metni boş olamaz."));
        return;
    }
    const QString now = nowText();
    const QJsonObject stored{
        {QStringLiteral("id"), state.newId(QStringLiteral("tpl"))},
        {QStringLiteral("tenant_id"), caller->tenantId},
        {QStringLiteral("name"), trimmed(body->value(u"name"))},
        {QStringLiteral("channel"), body->value(u"channel")},
        {QStringLiteral("subject"), trimmedOrNull(body->value(u"subject"))},
        {QStringLiteral("body"), trimmed(body->value(u"body"))},
        {QStringLiteral("description"), trimmedOrNull(body->value(u"description"))},
        {QStringLiteral("is_active"), true},
        {QStringLiteral("created_at"), now},
        {QStringLiteral("updated_at"), now}};
    state.collection(kTemplates).append(stored);
    responder.json(templateView(stored), 201);
}

// Changes only the keys present in the body, so leaving a key out keeps its old value. The checks
// come before the first insert, and the edited copy is written back in one step by replace.
void updateTemplate(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kCommunicationManage);
    if (!caller)
        return;
    auto stored = findOwnRecord(state, kTemplates, request.params.value(QStringLiteral("id")),
                                caller->tenantId, responder, QStringLiteral("Şablon bulunamadı."));
    if (!stored)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    if (body->contains(u"channel") && !isManualChannel(body->value(u"channel"), responder))
        return;
    // This check is what lets the loop below use trimmedOrNull for name and text too: a blank one
    // has already been refused, while a blank subject or description may be cleared.
    for (const QString& key : {QStringLiteral("name"), QStringLiteral("body")}) {
        if (body->contains(key) && isBlank(body->value(key))) {
            fieldError(responder, QStringLiteral("body"), key,
                       QStringLiteral("Şablon adı ve metni boş olamaz."));
            return;
        }
    }
    for (const QString& key : {QStringLiteral("name"), QStringLiteral("body"),
                               QStringLiteral("subject"), QStringLiteral("description")}) {
        if (body->contains(key))
            stored->insert(key, trimmedOrNull(body->value(key)));
    }
    if (body->contains(u"channel"))
        stored->insert(QStringLiteral("channel"), body->value(u"channel"));
    stored->insert(QStringLiteral("updated_at"), nowText());
    state.replace(kTemplates, *stored);
    responder.json(templateView(*stored));
}

void deleteTemplate(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kCommunicationManage);
    if (!caller)
        return;
    const auto stored =
        findOwnRecord(state, kTemplates, request.params.value(QStringLiteral("id")),
                      caller->tenantId, responder, QStringLiteral("Şablon bulunamadı."));
    if (!stored)
        return;
    // Only the template goes. Rules that use it keep its id, and automationView then shows them
    // without a template name.
    removeRecord(state, kTemplates, recordId(*stored));
    responder.empty(204);
}

// A rule as the list shows it: with its template's current name, none once it is gone.
QJsonObject automationView(DemoState& state, QJsonObject stored)
{
    // Looked up at each reading, so a renamed template shows its new name in the rules at once. No
    // company check is needed here, because createAutomation accepts only a template of the
    // caller's own company.
    const auto templ = state.findById(kTemplates, stored.value(u"template_id").toString());
    stored.insert(QStringLiteral("template_name"),
                  templ ? templ->value(u"name") : QJsonValue(QJsonValue::Null));
    return stored;
}

void listAutomations(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    QJsonArray rules;
    for (const QJsonObject& stored : ownRecords(state, kAutomations, caller->tenantId))
        rules.append(automationView(state, stored));
    responder.json(rules);
}

// Stores a rule tying an event to one of the company's templates. Nothing in these handlers runs a
// rule; they only keep it and show it.
void createAutomation(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kCommunicationManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body || !isManualChannel(body->value(u"channel"), responder))
        return;
    if (isBlank(body->value(u"name"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("name"),
                   QStringLiteral("Kural adı boş olamaz."));
        return;
    }
    if (!kAutomationTriggers.contains(body->value(u"trigger_event").toString())) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("trigger_event"),
                   QStringLiteral("Geçersiz tetikleyici."));
        return;
    }
    const auto templ =
        findOwnRecord(state, kTemplates, body->value(u"template_id").toString(), caller->tenantId,
                      responder, QStringLiteral("Şablon bulunamadı."));
    if (!templ)
        return;
    const QString now = nowText();
    // `offset_days` becomes 0 when it is missing or not a whole number, and `schedule_time`
    // becomes "10:00" when it is not a string. The id is taken from the template that was found,
    // not from the body.
    const QJsonObject stored{{QStringLiteral("id"), state.newId(QStringLiteral("auto"))},
                             {QStringLiteral("tenant_id"), caller->tenantId},
                             {QStringLiteral("name"), trimmed(body->value(u"name"))},
                             {QStringLiteral("trigger_event"), body->value(u"trigger_event")},
                             {QStringLiteral("channel"), body->value(u"channel")},
                             {QStringLiteral("template_id"), recordId(*templ)},
                             {QStringLiteral("offset_days"), body->value(u"offset_days").toInt()},
                             {QStringLiteral("schedule_time"),
                              body->value(u"schedule_time").toString(QStringLiteral("10:00"))},
                             {QStringLiteral("is_active"), true},
                             {QStringLiteral("created_at"), now},
                             {QStringLiteral("updated_at"), now}};
    state.collection(kAutomations).append(stored);
    responder.json(automationView(state, stored), 201);
}

void updateAutomation(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kCommunicationManage);
    if (!caller)
        return;
    auto stored = findOwnRecord(state, kAutomations, request.params.value(QStringLiteral("id")),
                                caller->tenantId, responder, QStringLiteral("Kural bulunamadı."));
    if (!stored)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // Rules are switched on or off; nothing else of them changes.
    if (!body->value(u"is_active").isBool()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("is_active"),
                   QStringLiteral("Geçersiz değer."));
        return;
    }
    // Other keys in the body are ignored without an error, so a client sending a whole rule back
    // changes only its switch.
    stored->insert(QStringLiteral("is_active"), body->value(u"is_active"));
    stored->insert(QStringLiteral("updated_at"), nowText());
    state.replace(kAutomations, *stored);
    responder.json(automationView(state, *stored));
}

void deleteAutomation(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kCommunicationManage);
    if (!caller)
        return;
    const auto stored =
        findOwnRecord(state, kAutomations, request.params.value(QStringLiteral("id")),
                      caller->tenantId, responder, QStringLiteral("Kural bulunamadı."));
    if (!stored)
        return;
    removeRecord(state, kAutomations, recordId(*stored));
    responder.empty(204);
}

// Puts a failed message back in the queue on its existing row, with no second row made. It keeps
// its `created_at` and so its place in the history.
void retryMessage(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kCommunicationManage);
    if (!caller)
        return;
    auto stored = findOwnRecord(state, kLogs, request.params.value(QStringLiteral("id")),
                                caller->tenantId, responder, QStringLiteral("Kayıt bulunamadı."));
    if (!stored)
        return;
    // logView turns QUEUED into SENT and nothing into FAILED, so only a row stored as FAILED
    // passes. A queued row gets 409 whether or not its sending time has come.
    if (logView(*stored).value(u"status").toString() != u"FAILED") {
        responder.detail(
            409, QStringLiteral("Yalnız başarısız gönderimler yeniden kuyruğa alınabilir."));
        return;
    }
    stored->insert(QStringLiteral("status"), QStringLiteral("QUEUED"));
    stored->insert(QStringLiteral("error_message"), QJsonValue::Null);
    // Restarts the delivery clock, since logView prefers this time over `created_at`. Without it,
    // a message made an hour ago would show as SENT the moment it was queued again.
    stored->insert(QStringLiteral("scheduled_at"), nowText());
    // A row without a count is taken as having had one attempt, so its retry is stored as 2.
    stored->insert(QStringLiteral("attempt_count"), stored->value(u"attempt_count").toInt(1) + 1);
    state.replace(kLogs, *stored);
    responder.json(logView(*stored));
}

// The company's three channels: e-mail run by the platform, WhatsApp waiting for its set-up,
// SMS connected. Made the first time the company's channels are asked for.
QList<QJsonObject> ownChannels(DemoState& state, const QString& tenantId)
{
    // An empty result means the channels have not been made yet. Even a plain listing can
    // therefore write to the store the first time.
    QList<QJsonObject> channels = ownRecords(state, kChannels, tenantId);
    if (!channels.isEmpty())
        return channels;
    const auto tenant = state.findById(QStringLiteral("tenants"), tenantId);
    // Takes what follows the first dash, in capitals: "tenant-gul" gives "GUL". Without a dash
    // indexOf returns -1, mid starts at 0 and the whole id is used.
    const QString slug = tenantId.mid(tenantId.indexOf(u'-') + 1).toUpper();
    // Builds one channel record. `configured` sets both the enabled and the configured flag, so a
    // new channel is either ready for use or waiting on both counts. A new id is drawn at each
    // call.
    const auto channel = [&](const QString& name, const QJsonValue& provider,
                             const QJsonValue& sender, bool configured, const QJsonValue& masked) {
        return QJsonObject{{QStringLiteral("id"), state.newId(QStringLiteral("ch"))},
                           {QStringLiteral("tenant_id"), tenantId},
                           {QStringLiteral("channel"), name},
                           {QStringLiteral("provider_name"), provider},
                           {QStringLiteral("is_enabled"), configured},
                           {QStringLiteral("sender_identity"), sender},
                           {QStringLiteral("is_configured"), configured},
                           {QStringLiteral("masked_details"), masked}};
    };
    const QString sender = (tenant ? tenant->value(u"name").toString() : slug)
                           + QStringLiteral(" <bildirim@velmora.app>");
    channels = {channel(QStringLiteral("EMAIL"), QStringLiteral("resend"), sender, true,
                        QString(QStringLiteral("Gönderen: ") + sender)),
                channel(QStringLiteral("WHATSAPP"), QJsonValue::Null, QJsonValue::Null, false,
                        QJsonValue::Null),
                channel(QStringLiteral("SMS"), QStringLiteral("generic_sms"), slug, true,
                        QString(QStringLiteral("Başlık: ") + slug))};
    // Stored so that later calls find these records with the same ids, and so that updateChannel
    // has a record to replace.
    for (const QJsonObject& made : std::as_const(channels))
        state.collection(kChannels).append(made);
    return channels;
}

void listChannels(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    QJsonArray channels;
    for (const QJsonObject& channel : ownChannels(state, caller->tenantId))
        channels.append(channel);
    responder.json(channels);
}

// Shows a number or an id with all but its last four characters hidden.
QString maskedTail(QString text)
{
    text.remove(u' ');
    if (text.size() <= 4)
        return text;
    return QString(text.size() - 4, u'•') + text.right(4);
}

// Sets up a channel named in the path by its channel name, not its record id. Saving always
// switches it on and marks it configured. E-mail is refused because the platform runs it.
void updateChannel(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kCommunicationManage);
    if (!caller)
        return;
    const QString name = request.params.value(QStringLiteral("channel"));
    std::optional<QJsonObject> stored;
    // Going through ownChannels makes the records if they are not there yet, so a channel can be
    // set up before the list was ever asked for. The match is copied into `stored`, which outlives
    // the list.
    for (const QJsonObject& channel : ownChannels(state, caller->tenantId)) {
        if (channel.value(u"channel").toString() == name)
            stored = channel;
    }
    if (!stored || name == u"EMAIL") {
        responder.detail(404, QStringLiteral("Kanal bulunamadı veya değiştirilemez."));
        return;
    }
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // The sender's identity is all that is kept and shown: no secret is stored or answered.
    const QString sender = trimmed(body->value(u"sender_identity"));
    stored->insert(QStringLiteral("provider_name"), trimmedOrNull(body->value(u"provider_name")));
    stored->insert(QStringLiteral("is_enabled"), true);
    stored->insert(QStringLiteral("is_configured"), true);
    stored->insert(QStringLiteral("sender_identity"), sender);
    // Stays null when no sender is given, so no label is shown with nothing after it. A WhatsApp
    // number is shown by its last four characters, while an SMS sender name is shown in full.
    QJsonValue masked = QJsonValue::Null;
    if (!sender.isEmpty()) {
        masked = name == u"WHATSAPP" ? QString(QStringLiteral("Numara: ") + maskedTail(sender))
                                     : QString(QStringLiteral("Başlık: ") + sender);
    }
    stored->insert(QStringLiteral("masked_details"), masked);
    state.replace(kChannels, *stored);
    responder.json(*stored);
}

} // namespace

} // namespace communication_routes

// Ties method and path to the handlers above. The names in braces are the keys the handlers read
// from request.params, so renaming {id} or {channel} here means changing the handler as well.
void registerCommunicationRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace communication_routes;
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/communication/recipients"), listRecipients);
    routes.add("GET", QStringLiteral("/communication/templates"), listTemplates);
    routes.add("POST", QStringLiteral("/communication/messages/send"), sendManual);
    routes.add("POST", QStringLiteral("/communication/app-notifications/send"),
               sendAppNotification);
    routes.add("GET", QStringLiteral("/communication/messages/history"), listHistory);
    routes.add("POST", QStringLiteral("/communication/templates"), createTemplate);
    routes.add("PUT", QStringLiteral("/communication/templates/{id}"), updateTemplate);
    routes.add("DELETE", QStringLiteral("/communication/templates/{id}"), deleteTemplate);
    routes.add("GET", QStringLiteral("/communication/automations"), listAutomations);
    routes.add("POST", QStringLiteral("/communication/automations"), createAutomation);
    routes.add("PUT", QStringLiteral("/communication/automations/{id}"), updateAutomation);
    routes.add("DELETE", QStringLiteral("/communication/automations/{id}"), deleteAutomation);
    // Here {id} is the id of a message row, the one the history lists, and not that of a template
    // or a rule.
    routes.add("POST", QStringLiteral("/communication/messages/{id}/retry"), retryMessage);
    routes.add("GET", QStringLiteral("/communication/channels"), listChannels);
    routes.add("PUT", QStringLiteral("/communication/channels/{channel}"), updateChannel);
}

} // namespace devservice
