/*
 * Asks the API for the admin health report and for a failed delivery to be queued again. The
 * report is decoded in the future's continuation, so a DecodeError reaches whoever waits on the
 * future.
 */
#include "features/super_admin/health/data/system_health_repository.h"

#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/http_error.h"

using namespace Qt::StringLiterals;

namespace velmora {

SystemHealthRepository::SystemHealthRepository(ApiClient& client, Clock clock)
    : m_client(&client)
    , m_clock(std::move(clock))
{
}

QFuture<SystemHealthModel> SystemHealthRepository::fetch() const
{
    // The clock is captured by value and `this` is not, because SystemHealthState calls fetch() on
    // a temporary repository that is gone before the answer arrives.
    return m_client->get(u"/health/admin"_s).then([clock = m_clock](const ApiResponse& response) {
        // The report is dated when it is read, not when it was asked for.
        const QDateTime now = nowOf(clock);
        if (response.body.trimmed().isEmpty() && !response.parsedJson)
            return SystemHealthModel::fromJson(QJsonObject(), now);
        const QJsonValue value = response.json();
        if (!value.isObject())
            throw DecodeError(u"Expected a JSON object in the answer"_s);
        return SystemHealthModel::fromJson(value.toObject(), now);
    });
}

QFuture<void> SystemHealthRepository::retryDelivery(const QString& deliveryId) const
{
    // The empty continuation only turns the answer into a QFuture<void>; a failed request still
    // fails it.
    return m_client
        ->post(u"/health/admin/notification-deliveries/"_s + pathSegment(deliveryId) + u"/retry"_s)
        .then([](const ApiResponse&) {});
}

} // namespace velmora
