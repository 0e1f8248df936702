/*
 * Translates the communication screens' calls into requests to the service. Each public method
 * builds a path, with a query or JSON body where needed, sends it through the scope's client with
 * the company header, and passes the reply to response_decoding for its typed result. The methods
 * share only the scope and the clock, change neither, and need no order among themselves. Trimming
 * and the choice between leaving a key out and sending it empty happen here, and differ from
 * method to method.
 */
#include "features/tenant/communication/data/communication_repository.h"

#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/request_id_interceptor.h"
#include "core/network/response_decoding.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kCommunication = u"/communication"_s;

} // namespace

CommunicationRepository::CommunicationRepository(CompanyScope scope, Clock clock)
    : m_scope(std::move(scope))
    , m_clock(std::move(clock))
{
}

// Names the company the request is for. The path does not contain it, so a new method has to pass
// these headers as well.
HeaderList CommunicationRepository::headers() const
{
    return {{QByteArrayLiteral("X-Tenant-ID"), m_scope.company.toUtf8()}};
}

// Joins the prefix, the time and the audience. Milliseconds are multiplied by 1000, so
// 1700000000123 becomes 1700000000123000: the size of a microsecond count, but with millisecond
// precision. Two calls for the same audience within one millisecond therefore get the same id,
// while a later call gets a new one.
QString CommunicationRepository::clientRequestId(const QString& audience) const
{
    return RequestIdInterceptor::kPrefix.toString() + u'-'
           + QString::number(nowOf(m_clock).toMSecsSinceEpoch() * 1000) + u'-' + audience;
}

QFuture<QList<ChannelSettingItem>> CommunicationRepository::listChannels()
{
    return response_decoding::listOrEmpty<ChannelSettingItem>(
        m_scope.client->get(kCommunication + u"/channels", {}, headers()));
}

// Saving a channel's settings also enables it, as is_enabled is fixed to true. config_json is sent
// even when neither optional setting is given, then as an empty object.
QFuture<ChannelSettingItem> CommunicationRepository::updateChannel(const ChannelUpdate& update)
{
    QJsonObject config;
    if (update.senderTitle)
        config.insert(u"sender_title"_s, *update.senderTitle);
    if (update.phoneNumberId)
        config.insert(u"phone_number_id"_s, *update.phoneNumberId);
    const QJsonObject body{{u"provider_name"_s, update.providerName},
                           {u"is_enabled"_s, true},
                           {u"sender_identity"_s, update.senderIdentity},
                           {u"config_json"_s, config}};
    // Values that become part of a path go through pathSegment() first, since a raw "/" in one
    // would read as a further path level.
    return response_decoding::objectOf<ChannelSettingItem>(m_scope.client->put(
        kCommunication + u"/channels/" + pathSegment(update.channel), body, {}, headers()));
}

QFuture<QList<CommunicationTemplateItem>>
CommunicationRepository::listTemplates(const std::optional<QString>& channel)
{
    // Here nullopt means all channels. Unlike in listHistory(), the text "ALL" has no special
    // meaning and would be sent as a filter.
    QueryParams query;
    if (channel)
        query.append({u"channel"_s, *channel});
    return response_decoding::listOrEmpty<CommunicationTemplateItem>(
        m_scope.client->get(kCommunication + u"/templates", query, headers()));
}

QFuture<CommunicationTemplateItem>
CommunicationRepository::createTemplate(const TemplateDraft& draft)
{
    // On creation an absent subject or description is treated like a blank one, and both keys are
    // present in the body. A new template starts active.
    const QJsonObject body{
        {u"name"_s, draft.name.trimmed()},
        {u"channel"_s, draft.channel},
        {u"subject"_s, json::trimmedOrNull(draft.subject.value_or(QString()))},
        {u"body"_s, draft.body.trimmed()},
        {u"description"_s, json::trimmedOrNull(draft.description.value_or(QString()))},
        {u"is_active"_s, true}};
    return response_decoding::objectOf<CommunicationTemplateItem>(
        m_scope.client->post(kCommunication + u"/templates", body, {}, headers()));
}

QFuture<CommunicationTemplateItem>
CommunicationRepository::updateTemplate(const QString& id, const TemplateDraft& draft)
{
    // An update tells absent from blank: nullopt leaves the key out, while "  " is trimmed and
    // sent as "", so the caller can empty a subject. is_active is not sent, as the draft has no
    // such value.
    QJsonObject body{{u"name"_s, draft.name.trimmed()},
                     {u"channel"_s, draft.channel},
                     {u"body"_s, draft.body.trimmed()}};
    if (draft.subject)
        body.insert(u"subject"_s, draft.subject->trimmed());
    if (draft.description)
        body.insert(u"description"_s, draft.description->trimmed());
    return response_decoding::objectOf<CommunicationTemplateItem>(m_scope.client->put(
        kCommunication + u"/templates/" + pathSegment(id), body, {}, headers()));
}

QFuture<void> CommunicationRepository::deleteTemplate(const QString& id)
{
    // QJsonValue::Undefined fills the body argument because the id in the path says everything; a
    // JSON null or {} would be an actual value.
    return response_decoding::nothing(m_scope.client->deleteResource(
        kCommunication + u"/templates/" + pathSegment(id), QJsonValue::Undefined, {}, headers()));
}

QFuture<QList<RecipientOptionItem>> CommunicationRepository::listRecipients()
{
    return response_decoding::listOrEmpty<RecipientOptionItem>(
        m_scope.client->get(kCommunication + u"/recipients", {}, headers()));
}

QFuture<QList<CommunicationAutomationItem>> CommunicationRepository::listAutomations()
{
    return response_decoding::listOrEmpty<CommunicationAutomationItem>(
        m_scope.client->get(kCommunication + u"/automations", {}, headers()));
}

QFuture<CommunicationAutomationItem>
CommunicationRepository::createAutomation(const AutomationDraft& draft)
{
    // A new rule starts active. The day offset and the time go out as the draft holds them, with
    // only the name trimmed, so the caller has to supply the time as "HH:mm".
    const QJsonObject body{{u"name"_s, draft.name.trimmed()},
                           {u"trigger_event"_s, draft.triggerEvent},
                           {u"channel"_s, draft.channel},
                           {u"template_id"_s, draft.templateId},
                           {u"offset_days"_s, draft.offsetDays},
                           {u"schedule_time"_s, draft.scheduleTime},
                           {u"is_active"_s, true}};
    return response_decoding::objectOf<CommunicationAutomationItem>(
        m_scope.client->post(kCommunication + u"/automations", body, {}, headers()));
}

QFuture<CommunicationAutomationItem> CommunicationRepository::updateAutomation(const QString& id,
                                                                               bool isActive)
{
    // Only the flag is in the body; name, template and schedule are not part of this request.
    return response_decoding::objectOf<CommunicationAutomationItem>(
        m_scope.client->put(kCommunication + u"/automations/" + pathSegment(id),
                            QJsonObject{{u"is_active"_s, isActive}}, {}, headers()));
}

QFuture<void> CommunicationRepository::deleteAutomation(const QString& id)
{
    return response_decoding::nothing(m_scope.client->deleteResource(
        kCommunication + u"/automations/" + pathSegment(id), QJsonValue::Undefined, {}, headers()));
}

QFuture<QList<NotificationLogItem>>
CommunicationRepository::listHistory(const HistoryFilter& filter)
{
    // Only filters that narrow the list are sent. Channel "SMS", status "ALL" and search " 12 "
    // give channel=SMS, recipient_search=12, limit=50 and offset=0.
    QueryParams query;
    if (filter.channel != u"ALL")
        query.append({u"channel"_s, filter.channel});
    if (filter.status != u"ALL")
        query.append({u"notification_status"_s, filter.status});
    const QString search = filter.search.value_or(QString()).trimmed();
    if (!search.isEmpty())
        query.append({u"recipient_search"_s, search});
    // Asks for the first 50 rows only; there is no paging, so older messages are reached by
    // narrowing the filter.
    query.append({u"limit"_s, u"50"_s});
    query.append({u"offset"_s, u"0"_s});
    return response_decoding::listOrEmpty<NotificationLogItem>(
        m_scope.client->get(kCommunication + u"/messages/history", query, headers()));
}

QFuture<NotificationLogItem> CommunicationRepository::retryMessage(const QString& id)
{
    return response_decoding::objectOf<NotificationLogItem>(
        m_scope.client->post(kCommunication + u"/messages/" + pathSegment(id) + u"/retry",
                             QJsonValue::Undefined, {}, headers()));
}

QFuture<void> CommunicationRepository::sendManualMessage(const ManualMessage& message)
{
    // The texts go out untrimmed, unlike those of sendAppNotification(). An empty recipient list
    // is left out, but an optional that is set is sent even if its text is empty, so the caller
    // must use nullopt for "not given".
    QJsonObject body{{u"channel"_s, message.channel}, {u"message"_s, message.message}};
    if (!message.recipientIds.isEmpty())
        body.insert(u"recipient_ids"_s, QJsonArray::fromStringList(message.recipientIds));
    if (message.customRecipientContact)
        body.insert(u"custom_recipient_contact"_s, *message.customRecipientContact);
    if (message.templateId)
        body.insert(u"template_id"_s, *message.templateId);
    if (message.subject)
        body.insert(u"subject"_s, *message.subject);
    // The answer's content is dropped and only success counts. A failed request skips this
    // continuation, and its exception reaches the returned future.
    return response_decoding::objectOrEmpty(
               m_scope.client->post(kCommunication + u"/messages/send", body, {}, headers()))
        .then([](const QJsonObject&) {});
}

QFuture<AppNotificationDelivery>
CommunicationRepository::sendAppNotification(const AppNotificationDraft& notification)
{
    // The request id is made anew for each call, so sending the same draft again later is a new
    // request to the service. action_key is the same for every notification.
    QJsonObject body{{u"audience"_s, notification.audience},
                     {u"title"_s, notification.title.trimmed()},
                     {u"message"_s, notification.message.trimmed()},
                     {u"severity"_s, notification.severity},
                     {u"email_copy"_s, notification.emailCopy},
                     {u"action_key"_s, u"notifications"_s},
                     {u"client_request_id"_s, clientRequestId(notification.audience)}};
    // Without chosen people the key is left out, and the audience alone describes who is
    // addressed.
    if (!notification.recipientIds.isEmpty())
        body.insert(u"recipient_ids"_s, QJsonArray::fromStringList(notification.recipientIds));
    // An empty answer is accepted and decodes to a delivery count of 0, so 0 does not by itself
    // mean that the request failed; failures arrive as the future's exception.
    return response_decoding::objectOrEmpty(
               m_scope.client->post(kCommunication + u"/app-notifications/send", body, {},
                                    headers()))
        .then([](const QJsonObject& answer) { return AppNotificationDelivery::fromJson(answer); });
}

} // namespace velmora
