/*
 * Checks what CommunicationRepository puts on the wire and how it reads the answers, with
 * RepositoryFixture standing in for the service. One table pairs repository calls with the method,
 * path, query, body and tenant header expected of them; further tests feed empty, null and HTML
 * answers; a last table pins the decoding rules of five record models. The record builders give
 * the well-formed baseline that the decoding cases alter, and several double as canned answers. Qt
 * Test fills each table from the _data slot, then runs the slot of the same name once per row,
 * with init and cleanup around each run.
 */
#include "await.h"
#include "core/network/http_error.h"
#include "features/tenant/communication/data/communication_repository.h"
#include "model_table.h"
#include "repository_fixture.h"
#include "test_registry.h"
#include "test_values.h"

#include <functional>
#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

using CommunicationCall = std::function<QFuture<void>(CommunicationRepository&)>;
// QTest::addColumn and QFETCH move values through Qt's metatype system, so the callable has to be
// declared there. The macro specialises a Qt template and therefore has to stand at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(CommunicationCall)

namespace {

using velmora::test_values::kNoBody;
using velmora::test_values::kNull;

// Baseline template with a null description, so decoding it as complete also shows that null is
// accepted there. The create and update rows return it as their answer, which means the answer
// need not match the values that were sent.
QJsonObject communicationTemplateRecord()
{
    return {{u"id"_s, u"tpl-1"_s},
            {u"tenant_id"_s, u"t-marmara"_s},
            {u"name"_s, u"Aidat Ödeme Hatırlatması"_s},
            {u"channel"_s, u"EMAIL"_s},
            {u"subject"_s, u"{{site.ad}} | Aidat"_s},
            {u"body"_s, u"Sayın {{kiraci.ad_soyad}}"_s},
            {u"description"_s, kNull},
            {u"is_active"_s, true},
            {u"created_at"_s, u"2026-12-01T08:00:00Z"_s},
            {u"updated_at"_s, u"2026-12-02T08:00:00Z"_s}};
}

// is_active is false here on purpose: the model falls back to true when the key is absent, so only
// a stored false can show that the value is really read. offset_days is the number -1, which a
// decoding case swaps for the text "-1" to force a failure.
QJsonObject communicationAutomationRecord()
{
    return {{u"id"_s, u"au-1"_s},
            {u"tenant_id"_s, u"t-marmara"_s},
            {u"name"_s, u"Aidat son gün uyarısı"_s},
            {u"trigger_event"_s, u"DUES_DUE_SOON"_s},
            {u"channel"_s, u"WHATSAPP"_s},
            {u"template_id"_s, u"tpl-2"_s},
            {u"template_name"_s, u"WhatsApp hatırlatma"_s},
            {u"offset_days"_s, -1},
            {u"schedule_time"_s, u"09:30"_s},
            {u"is_active"_s, false},
            {u"created_at"_s, u"2026-12-01T08:00:00Z"_s},
            {u"updated_at"_s, u"2026-12-02T08:00:00Z"_s}};
}

// Many optional fields are null in this record, among them template_id, subject, provider and
// delivered_at, so the complete case also proves that a log entry decodes with those nulls in
// place.
QJsonObject communicationLogRecord()
{
    return {{u"id"_s, u"log-1"_s},
            {u"tenant_id"_s, u"t-marmara"_s},
            {u"source"_s, u"MANUAL"_s},
            {u"channel"_s, u"SMS"_s},
            {u"recipient_id"_s, u"pe-001"_s},
            {u"recipient_name"_s, u"Mehmet Demir"_s},
            {u"recipient_contact"_s, u"+905339998877"_s},
            {u"template_id"_s, kNull},
            {u"template_name"_s, kNull},
            {u"subject"_s, kNull},
            {u"message"_s, u"Su kesintisi"_s},
            {u"status"_s, u"SENT"_s},
            {u"provider"_s, kNull},
            {u"provider_message_id"_s, kNull},
            {u"error_message"_s, kNull},
            {u"attempt_count"_s, 1},
            {u"scheduled_at"_s, kNull},
            {u"sent_at"_s, u"2026-12-14T08:00:05Z"_s},
            {u"delivered_at"_s, kNull},
            {u"created_at"_s, u"2026-12-14T08:00:00Z"_s}};
}

// is_configured is true so that the cases which drop it or set it to null can be told apart from
// it: both must read as false.
QJsonObject communicationChannelRecord()
{
    return {{u"id"_s, u"ch-1"_s},       {u"tenant_id"_s, u"t-marmara"_s},
            {u"channel"_s, u"SMS"_s},   {u"provider_name"_s, u"generic_sms"_s},
            {u"is_enabled"_s, true},    {u"sender_identity"_s, u"MARMARA"_s},
            {u"is_configured"_s, true}, {u"masked_details"_s, u"Başlık: MARMARA"_s}};
}

// has_panel_account is true for the same reason: its default without the key is false, and a
// baseline of false would hide a field that is never read.
QJsonObject communicationRecipientRecord()
{
    return {{u"id"_s, u"pe-001"_s},
            {u"full_name"_s, u"Mehmet Demir"_s},
            {u"email"_s, u"sakin@velmora.test"_s},
            {u"phone"_s, u"+905339998877"_s},
            {u"unit_label"_s, u"A Blok / 5"_s},
            {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
            {u"has_panel_account"_s, true}};
}

// The row helper puts this header into each expected request. Its value has to stay equal to the
// tenant id given to the repository in init.
const HeaderList kCompanyHeader{{"X-Tenant-ID", "t-marmara"}};
// Fixed time in milliseconds. The repository's client_request_id carries it in microseconds, so
// 1765700000000 here appears as 1765700000000000 in the expected id; changing this value means
// changing that string too.
const QDateTime kCommunicationClock = QDateTime::fromMSecsSinceEpoch(1765700000000);

} // namespace

// Qt Test discovers the private slots through the meta-object. init and cleanup run around each
// test function and each data row, so no canned answer or recorded request carries over from one
// row to the next.
class TestCommunicationRepository : public QObject {
    Q_OBJECT

private:
    // Owns the client that the repository points to, so it must outlive m_repository. Being
    // declared first, it is also destroyed last if the members are torn down by the destructor.
    std::unique_ptr<RepositoryFixture> m_bench;
    std::unique_ptr<CommunicationRepository> m_repository;

private slots:
    // Builds the bench first because the repository takes the address of its client. The tenant id
    // set here is the same as the one in the company scope and in kCompanyHeader; keep the three
    // alike.
    void init()
    {
        m_bench = std::make_unique<RepositoryFixture>();
        m_bench->activeTenant().set(u"t-marmara"_s);
        // The second argument replaces the clock with a constant, which makes the time-based
        // client_request_id predictable enough to compare as a whole string.
        m_repository = std::make_unique<CommunicationRepository>(
            CompanyScope{&m_bench->client(), u"t-marmara"_s}, [] { return kCommunicationClock; });
    }
    // The reverse of init: the repository goes first since it holds a pointer to the client owned
    // by the bench.
    void cleanup()
    {
        m_repository.reset();
        m_bench.reset();
    }

    // Each row holds the call, the route to be answered, the answer itself and the expected
    // request. The order of the columns must match the order in which the row helper streams its
    // values, as Qt Test checks the types by position.
    void call_sendsItsRequest_data()
    {
        QTest::addColumn<CommunicationCall>("call");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        const QJsonValue list = QJsonArray();
        // Taking the call as a CommunicationCall parameter converts each lambda to the column's
        // exact type before it is streamed. The helper also adds the tenant header, so a row
        // cannot forget it.
        const auto row = [](const char* name, CommunicationCall call, const QString& route,
                            const QJsonValue& answer, const QByteArray& method, const QString& path,
                            const QueryPairs& query, const QJsonValue& body) {
            QTest::newRow(name) << call << route << answer
                                << ExpectedRequest{method, path, query, body, kCompanyHeader};
        };
        // settled adapts a future that carries a result to the QFuture<void> the column needs. The
        // two delete calls are returned without it.
        row(
            "channels", [](auto& r) { return settled(r.listChannels()); },
            u"/communication/channels"_s, list, "GET", u"/communication/channels"_s, {}, kNoBody);
        row(
            "channel update",
            [](auto& r) {
                // The enabled flag is not set here, yet is_enabled true is expected in the body,
                // so the default of the input is what gets sent. The empty identity and title must
                // travel as empty strings, neither dropped nor turned into null, and the title
                // goes nested inside config_json.
                return settled(r.updateChannel({.channel = u"SMS"_s,
                                                .providerName = u"generic_sms"_s,
                                                .senderIdentity = u""_s,
                                                .senderTitle = u""_s}));
            },
            u"/communication/channels/SMS"_s, communicationChannelRecord(), "PUT",
            u"/communication/channels/SMS"_s, {},
            QJsonObject{{u"provider_name"_s, u"generic_sms"_s},
                        {u"is_enabled"_s, true},
                        {u"sender_identity"_s, u""_s},
                        {u"config_json"_s, QJsonObject{{u"sender_title"_s, u""_s}}}});
        row(
            "templates of every channel", [](auto& r) { return settled(r.listTemplates()); },
            u"/communication/templates"_s, list, "GET", u"/communication/templates"_s, {}, kNoBody);
        // With a channel given, the filter goes into the query and the path stays as it was; the
        // row above, without an argument, expects no query.
        row(
            "templates of a channel", [](auto& r) { return settled(r.listTemplates(u"SMS"_s)); },
            u"/communication/templates"_s, list, "GET", u"/communication/templates"_s,
            {{u"channel"_s, u"SMS"_s}}, kNoBody);
        row(
            "template create with a blank subject",
            [](auto& r) {
                // On create, optional texts are sent as explicit nulls: the subject of two spaces
                // trims to nothing and becomes null, and so does the absent description. Name and
                // body are trimmed, " Metin " to "Metin", and is_active true is added.
                return settled(r.createTemplate({.name = u" Hatırlatma "_s,
                                                 .channel = u"EMAIL"_s,
                                                 .subject = u"  "_s,
                                                 .body = u" Metin "_s,
                                                 .description = std::nullopt}));
            },
            u"/communication/templates"_s, communicationTemplateRecord(), "POST",
            u"/communication/templates"_s, {},
            QJsonObject{{u"name"_s, u"Hatırlatma"_s},
                        {u"channel"_s, u"EMAIL"_s},
                        {u"subject"_s, kNull},
                        {u"body"_s, u"Metin"_s},
                        {u"description"_s, kNull},
                        {u"is_active"_s, true}});
        row(
            "template update without a subject",
            [](auto& r) {
                // Update differs from create: an absent subject leaves its key out of the body
                // instead of sending null, and is_active is not sent at all. The description is
                // still trimmed, " Not " to "Not".
                return settled(r.updateTemplate(u"tpl-1"_s, {.name = u"Ad"_s,
                                                             .channel = u"SMS"_s,
                                                             .subject = std::nullopt,
                                                             .body = u"Metin"_s,
                                                             .description = u" Not "_s}));
            },
            u"/communication/templates/tpl-1"_s, communicationTemplateRecord(), "PUT",
            u"/communication/templates/tpl-1"_s, {},
            QJsonObject{{u"name"_s, u"Ad"_s},
                        {u"channel"_s, u"SMS"_s},
                        {u"body"_s, u"Metin"_s},
                        {u"description"_s, u"Not"_s}});
        row(
            "template delete", [](auto& r) { return r.deleteTemplate(u"tpl-1"_s); },
            u"/communication/templates/tpl-1"_s, QJsonObject(), "DELETE",
            u"/communication/templates/tpl-1"_s, {}, kNoBody);
        row(
            "recipients", [](auto& r) { return settled(r.listRecipients()); },
            u"/communication/recipients"_s, list, "GET", u"/communication/recipients"_s, {},
            kNoBody);
        row(
            "automations", [](auto& r) { return settled(r.listAutomations()); },
            u"/communication/automations"_s, list, "GET", u"/communication/automations"_s, {},
            kNoBody);
        row(
            "automation create",
            [](auto& r) {
                // The name is trimmed and the negative offset goes out as the number -1, not as
                // text. is_active true is expected although the call does not set it.
                return settled(r.createAutomation({.name = u" Son gün "_s,
                                                   .triggerEvent = u"DUES_DUE_SOON"_s,
                                                   .channel = u"WHATSAPP"_s,
                                                   .templateId = u"tpl-2"_s,
                                                   .offsetDays = -1,
                                                   .scheduleTime = u"10:00"_s}));
            },
            u"/communication/automations"_s, communicationAutomationRecord(), "POST",
            u"/communication/automations"_s, {},
            QJsonObject{{u"name"_s, u"Son gün"_s},
                        {u"trigger_event"_s, u"DUES_DUE_SOON"_s},
                        {u"channel"_s, u"WHATSAPP"_s},
                        {u"template_id"_s, u"tpl-2"_s},
                        {u"offset_days"_s, -1},
                        {u"schedule_time"_s, u"10:00"_s},
                        {u"is_active"_s, true}});
        // Switching an automation sends is_active alone, so its other fields are not part of the
        // request.
        row(
            "automation switch",
            [](auto& r) { return settled(r.updateAutomation(u"au-1"_s, false)); },
            u"/communication/automations/au-1"_s, communicationAutomationRecord(), "PUT",
            u"/communication/automations/au-1"_s, {}, QJsonObject{{u"is_active"_s, false}});
        row(
            "automation delete", [](auto& r) { return r.deleteAutomation(u"au-1"_s); },
            u"/communication/automations/au-1"_s, QJsonObject(), "DELETE",
            u"/communication/automations/au-1"_s, {}, kNoBody);
        // ALL stands for no filter and must not reach the service as a value; a search made of
        // spaces is dropped as well. What remains is the paging, with limit 50 and offset 0
        // although the caller gave neither.
        row(
            "history of everything with a blank search",
            [](auto& r) {
                return settled(r.listHistory({u"ALL"_s, u"ALL"_s, u"  "_s}));
            },
            u"/communication/messages/history"_s, list, "GET", u"/communication/messages/history"_s,
            {{u"limit"_s, u"50"_s}, {u"offset"_s, u"0"_s}}, kNoBody);
        // Real filter values are passed on, the status under the key notification_status, and the
        // search loses its outer spaces but keeps the inner one: " +90 532 " becomes "+90 532".
        row(
            "history filtered and searched",
            [](auto& r) {
                return settled(r.listHistory({u"SMS"_s, u"FAILED"_s, u" +90 532 "_s}));
            },
            u"/communication/messages/history"_s, list, "GET", u"/communication/messages/history"_s,
            {{u"channel"_s, u"SMS"_s},
             {u"notification_status"_s, u"FAILED"_s},
             {u"recipient_search"_s, u"+90 532"_s},
             {u"limit"_s, u"50"_s},
             {u"offset"_s, u"0"_s}},
            kNoBody);
        // Retry is a POST that names the message in its path and carries no body, which kNoBody
        // states as distinct from an empty JSON object.
        row(
            "retry", [](auto& r) { return settled(r.retryMessage(u"log-1"_s)); },
            u"/communication/messages/log-1/retry"_s, communicationLogRecord(), "POST",
            u"/communication/messages/log-1/retry"_s, {}, kNoBody);
        row(
            "SMS to a typed number only",
            [](auto& r) {
                // With no chosen people and no subject, recipient_ids and subject must be left out
                // rather than sent as an empty array and null. The designated initialisers here
                // have to follow the declaration order of the struct, as C++20 requires.
                return settled(r.sendManualMessage({.channel = u"SMS"_s,
                                                    .customRecipientContact = u"+905321234567"_s,
                                                    .message = u"Su kesintisi"_s,
                                                    .recipientIds = {},
                                                    .subject = std::nullopt,
                                                    .templateId = u"tpl-3"_s}));
            },
            u"/communication/messages/send"_s, QJsonObject(), "POST",
            u"/communication/messages/send"_s, {},
            QJsonObject{{u"channel"_s, u"SMS"_s},
                        {u"custom_recipient_contact"_s, u"+905321234567"_s},
                        {u"template_id"_s, u"tpl-3"_s},
                        {u"message"_s, u"Su kesintisi"_s}});
        row(
            "app notification to the staff",
            [](auto& r) {
                // Title and message are trimmed and the empty recipient list is omitted. The
                // repository adds two keys the caller does not supply: a fixed action_key, and a
                // client_request_id made of "qt-", the clock in microseconds and the audience.
                return settled(r.sendAppNotification({.audience = u"TENANT_STAFF"_s,
                                                      .emailCopy = true,
                                                      .message = u" Toplantı "_s,
                                                      .recipientIds = {},
                                                      .severity = u"INFO"_s,
                                                      .title = u" Duyuru "_s}));
            },
            u"/communication/app-notifications/send"_s, QJsonObject(), "POST",
            u"/communication/app-notifications/send"_s, {},
            QJsonObject{{u"audience"_s, u"TENANT_STAFF"_s},
                        {u"title"_s, u"Duyuru"_s},
                        {u"message"_s, u"Toplantı"_s},
                        {u"severity"_s, u"INFO"_s},
                        {u"email_copy"_s, true},
                        {u"action_key"_s, u"notifications"_s},
                        {u"client_request_id"_s, u"qt-1765700000000000-TENANT_STAFF"_s}});
    }
    // The answer has to be registered before the call is made, and the call awaited before the
    // request is examined. The last check compares the complete query, so an extra parameter such
    // as channel=ALL makes the row fail.
    void call_sendsItsRequest()
    {
        QFETCH(CommunicationCall, call);
        QFETCH(QString, route);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        m_bench->answer(expected.method, route, answer);
        await(call(*m_repository));
        m_bench->verifyOnlyRequest(expected);
        QVERIFY(m_bench->service().last().query == expected.query);
    }

    // Looks at the raw query because a decoded one would hide the escaping. A bare plus is
    // commonly read as a space in query strings, so "+90 532" must go out as "%2B90%20532". The
    // trailing ampersand proves that the value ends there, without the trimmed space.
    void search_isPercentEncodedInFull()
    {
        m_bench->answer("GET", u"/communication/messages/history"_s, QJsonArray());
        await(m_repository->listHistory({u"ALL"_s, u"ALL"_s, u" +90 532 "_s}));
        QVERIFY2(m_bench->service().last().rawQuery.startsWith("recipient_search=%2B90%20532&"),
                 m_bench->service().last().rawQuery.constData());
    }

    // Counterpart of the staff row, where the ids were left out: a non-empty list must appear as
    // recipient_ids. Only the end of client_request_id is checked, since its full form is covered
    // by the table.
    void appNotification_toChosenPeople_sendsTheirIds()
    {
        m_bench->answer("POST", u"/communication/app-notifications/send"_s, QJsonObject());
        await(m_repository->sendAppNotification({.audience = u"SELECTED_PEOPLE"_s,
                                                 .message = u"m"_s,
                                                 .recipientIds = {u"pe-001"_s},
                                                 .severity = u"INFO"_s,
                                                 .title = u"Başlık"_s}));
        const QJsonObject body = QJsonDocument::fromJson(m_bench->service().last().body).object();
        QCOMPARE(body.value(u"recipient_ids"_s).toArray(), QJsonArray{u"pe-001"_s});
        QVERIFY(body.value(u"client_request_id"_s).toString().endsWith(u"-SELECTED_PEOPLE"_s));
    }

    // For lists, a 200 answer with no bytes and one with the JSON literal null both count as an
    // empty list and not as a decoding error.
    void aListWithoutABody_isEmpty()
    {
        m_bench->answerRaw("GET", u"/communication/recipients"_s, QByteArray(), 200);
        QVERIFY(await(m_repository->listRecipients()).isEmpty());
        m_bench->answerRaw("GET", u"/communication/automations"_s, "null", 200);
        QVERIFY(await(m_repository->listAutomations()).isEmpty());
    }

    // Covers reads of lists and the two send calls, whose answers must be JSON as well even though
    // the status is a success.
    void anAnswerThatIsNoJson_fails_data()
    {
        QTest::addColumn<CommunicationCall>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("route");
        // Wraps a generic lambda as a CommunicationCall. Streaming the bare lambda would give a
        // type that differs from the column's; read is captured by value because the callable runs
        // long after this function has returned.
        const auto list = [](auto read) {
            return CommunicationCall(
                [read](CommunicationRepository& r) { return settled(read(r)); });
        };
        // The method is spelled as QByteArray since Qt Test stores a streamed string literal as
        // QString, which would not match the column.
        QTest::newRow("channels") << list([](auto& r) { return r.listChannels(); })
                                  << QByteArray("GET") << u"/communication/channels"_s;
        QTest::newRow("templates") << list([](auto& r) { return r.listTemplates(); })
                                   << QByteArray("GET") << u"/communication/templates"_s;
        QTest::newRow("recipients") << list([](auto& r) { return r.listRecipients(); })
                                    << QByteArray("GET") << u"/communication/recipients"_s;
        QTest::newRow("automations") << list([](auto& r) { return r.listAutomations(); })
                                     << QByteArray("GET") << u"/communication/automations"_s;
        QTest::newRow("history") << list([](auto& r) {
            return r.listHistory({u"ALL"_s, u"ALL"_s, {}});
        }) << QByteArray("GET") << u"/communication/messages/history"_s;
        QTest::newRow("manual send") << list([](auto& r) {
            return r.sendManualMessage({.channel = u"SMS"_s, .message = u"m"_s});
        }) << QByteArray("POST") << u"/communication/messages/send"_s;
        QTest::newRow("app notification") << list([](auto& r) {
            return r.sendAppNotification({.audience = u"ALL_RESIDENTS"_s,
                                          .message = u"m"_s,
                                          .severity = u"INFO"_s,
                                          .title = u"Başlık"_s});
        }) << QByteArray("POST") << u"/communication/app-notifications/send"_s;
    }
    // Status 200 with an HTML page must end in DecodeError: success at the HTTP level does not
    // make the body acceptable.
    void anAnswerThatIsNoJson_fails()
    {
        QFETCH(CommunicationCall, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, route);
        m_bench->answerRaw(method, route, "<html>Bakımda</html>", 200);
        awaitFailure<DecodeError>(call(*m_repository));
    }

    // Unlike a list, a created record has no meaningful empty form, so a 201 without a body is a
    // decoding failure and not a blank template.
    void anEmptyCreateAnswer_fails()
    {
        m_bench->answerRaw("POST", u"/communication/templates"_s, QByteArray(), 201);
        awaitFailure<DecodeError>(
            m_repository->createTemplate({.name = u"a"_s, .channel = u"SMS"_s, .body = u"b"_s}));
    }

    // Each table starts from a complete record and changes it, so a failing case points at the
    // altered field. addDecodeColumn comes first because Qt Test needs its columns before rows are
    // added.
    void records_data()
    {
        addDecodeColumn();
        using testing::with;
        using testing::without;
        const QJsonObject channel = communicationChannelRecord();
        // Wrong types are refused, not converted: the number 7 for a text and "evet" for a flag
        // both fail. An absent or null is_configured, however, reads as false, so an unclear state
        // never shows a channel as ready.
        ModelTable<ChannelSettingItem>(u"ChannelSettingItem"_s)
            .decodes(u"complete"_s, channel)
            .failsWithout(channel, {u"id"_s, u"tenant_id"_s, u"channel"_s})
            .failsWith(channel, {u"provider_name"_s, u"sender_identity"_s}, 7)
            .failsWith(channel, {u"is_enabled"_s, u"is_configured"_s}, u"evet"_s)
            .reads(u"no is_configured is not configured"_s, without(channel, u"is_configured"_s),
                   &ChannelSettingItem::isConfigured, false)
            .reads(u"null is_configured is not configured"_s,
                   with(channel, u"is_configured"_s, kNull), &ChannelSettingItem::isConfigured,
                   false);
        const QJsonObject templ = communicationTemplateRecord();
        // subject, description and is_active may be absent, while the timestamps are required and
        // must parse: "dün", Turkish for yesterday, is text but no instant.
        ModelTable<CommunicationTemplateItem>(u"CommunicationTemplateItem"_s)
            .decodes(u"complete"_s, templ)
            .failsWithout(templ, {u"id"_s, u"tenant_id"_s, u"name"_s, u"channel"_s, u"body"_s,
                                  u"created_at"_s, u"updated_at"_s})
            .decodesWithout(templ, {u"subject"_s, u"description"_s, u"is_active"_s})
            .fails(u"updated_at that is no instant"_s, with(templ, u"updated_at"_s, u"dün"_s));
        const QJsonObject automation = communicationAutomationRecord();
        // An automation needs its template, so a null template_id fails just as an absent one
        // does. The defaults are a schedule time of 10:00 and an active state; the final case
        // reads the stored false to show that the default does not override it.
        ModelTable<CommunicationAutomationItem>(u"CommunicationAutomationItem"_s)
            .decodes(u"complete"_s, automation)
            .failsWithout(automation,
                          {u"id"_s, u"tenant_id"_s, u"name"_s, u"trigger_event"_s, u"channel"_s,
                           u"template_id"_s, u"created_at"_s, u"updated_at"_s})
            .fails(u"null template"_s, with(automation, u"template_id"_s, kNull))
            .fails(u"offset as text"_s, with(automation, u"offset_days"_s, u"-1"_s))
            .reads(u"no schedule time is ten"_s, without(automation, u"schedule_time"_s),
                   &CommunicationAutomationItem::scheduleTime, u"10:00"_s)
            .reads(u"no is_active is active"_s, without(automation, u"is_active"_s),
                   &CommunicationAutomationItem::isActive, true)
            .reads(u"the stored switch"_s, automation, &CommunicationAutomationItem::isActive,
                   false);
        const QJsonObject log = communicationLogRecord();
        // The contact, message and status are required, whereas the recipient's id and name may be
        // absent, which fits a message sent to a typed number. Optional does not mean lenient: a
        // bad sent_at or an attempt count given as "1" still fails.
        ModelTable<NotificationLogItem>(u"NotificationLogItem"_s)
            .decodes(u"complete"_s, log)
            .failsWithout(log, {u"id"_s, u"tenant_id"_s, u"channel"_s, u"recipient_contact"_s,
                                u"message"_s, u"status"_s, u"created_at"_s})
            .decodesWithout(log, {u"source"_s, u"recipient_id"_s, u"recipient_name"_s, u"sent_at"_s,
                                  u"attempt_count"_s, u"error_message"_s})
            .fails(u"sent_at dün"_s, with(log, u"sent_at"_s, u"dün"_s))
            .fails(u"attempts as text"_s, with(log, u"attempt_count"_s, u"1"_s));
        const QJsonObject recipient = communicationRecipientRecord();
        // Just the id and the full name are listed as required. Unit and property labels must be
        // text when present, and an absent account flag reads as no account.
        ModelTable<RecipientOptionItem>(u"RecipientOptionItem"_s)
            .decodes(u"complete"_s, recipient)
            .failsWithout(recipient, {u"id"_s, u"full_name"_s})
            .failsWith(recipient, {u"unit_label"_s, u"property_name"_s}, 3)
            .reads(u"no account flag has none"_s, without(recipient, u"has_panel_account"_s),
                   &RecipientOptionItem::hasPanelAccount, false);
    }
    void records() { runDecodeCheck(); }

    // The first entry is valid and the second has a null template_id. The list must fail as a
    // whole instead of quietly returning the one good automation.
    void oneBadAutomation_failsTheList()
    {
        m_bench->answer(
            "GET", u"/communication/automations"_s,
            QJsonArray{communicationAutomationRecord(),
                       testing::with(communicationAutomationRecord(), u"template_id"_s, kNull)});
        awaitFailure<DecodeError>(m_repository->listAutomations());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included below, after
// the class definition it refers to.
VELMORA_GUILESS_TEST(TestCommunicationRepository)
#include "tst_communication_repository.moc"
