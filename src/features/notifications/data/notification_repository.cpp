/*
 * Translates notification operations into HTTP requests and their JSON answers into typed values.
 * Each method starts a request on the shared client and attaches a continuation that parses or
 * discards the response. The continuations capture nothing of the repository, so parsing does not
 * depend on it. The client is held by reference and must outlive the repository.
 */
#include "features/notifications/data/notification_repository.h"

#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kNotifications = u"/notifications"_s;
const QString kPreferences = u"/notifications/preferences"_s;
const QString kDevices = u"/notifications/devices"_s;

// Discards only the response; a failed request still fails the returned future.
QFuture<void> nothing(QFuture<ApiResponse> answer)
{
    return answer.then([](const ApiResponse&) {});
}

} // namespace

NotificationRepository::NotificationRepository(ApiClient& client)
    : m_client(client)
{
}

QFuture<NotificationInbox> NotificationRepository::list(int offset)
{
    return m_client
        .get(kNotifications,
             {{u"limit"_s, QString::number(kPageSize)}, {u"offset"_s, QString::number(offset)}})
        .then([](const ApiResponse& response) {
            return NotificationInbox::fromJson(response.object());
        });
}

QFuture<void> NotificationRepository::markRead(const QString& id)
{
    // The id becomes one part of the path, hence `pathSegment`; the result has the form
    // /notifications/{id}/read.
    return nothing(m_client.patch(kNotifications + u'/' + pathSegment(id) + u"/read"_s));
}

QFuture<void> NotificationRepository::markAllRead()
{
    return nothing(m_client.post(kNotifications + u"/read-all"_s));
}

QFuture<QList<NotificationPreference>> NotificationRepository::listPreferences()
{
    return m_client.get(kPreferences).then([](const ApiResponse& response) {
        return json::listOf<NotificationPreference>(response.array());
    });
}

QFuture<NotificationPreference>
NotificationRepository::updatePreference(NotificationCategory category,
                                         const NotificationPreferenceChange& change)
{
    QJsonObject body;
    // Tests whether a switch is present, not whether it is on, so an explicit false is sent.
    // Changing only email to false gives a body with the single key `email_enabled`; a change with
    // nothing set sends an empty object.
    const auto put = [&body](const QString& key, const std::optional<bool>& value) {
        if (value)
            body.insert(key, *value);
    };
    put(u"email_enabled"_s, change.email);
    put(u"mobile_push_enabled"_s, change.mobilePush);
    put(u"web_push_enabled"_s, change.webPush);
    put(u"windows_push_enabled"_s, change.windowsPush);
    // The category is addressed by its wire name, as in /notifications/preferences/FINANCE, and
    // the result is parsed from the answer rather than from `change`.
    return m_client
        .patch(kPreferences + u'/' + pathSegment(notificationCategoryInfo(category).wire), body)
        .then([](const ApiResponse& response) {
            return NotificationPreference::fromJson(response.object());
        });
}

QFuture<QList<NotificationDevice>> NotificationRepository::listDevices()
{
    return m_client.get(kDevices).then([](const ApiResponse& response) {
        return json::listOf<NotificationDevice>(response.array());
    });
}

QFuture<void> NotificationRepository::revokeDevice(const QString& id)
{
    return nothing(m_client.deleteResource(kDevices + u'/' + pathSegment(id)));
}

} // namespace velmora
