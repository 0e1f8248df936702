#pragma once

#include "core/network/api_request.h"
#include "core/time/clock.h"
#include "features/super_admin/health/data/system_health_model.h"

#include <functional>
#include <QDateTime>
#include <QFuture>

namespace velmora {

class ApiClient;

// The platform administrators' view of the service's health, below /health/admin. Holds the
// client and nothing else.
class SystemHealthRepository final {
public:
    // `clock` is the time a report without its own is dated (the system clock by default).
    explicit SystemHealthRepository(ApiClient& client, Clock clock = {});

    // An empty answer is an empty report.
    QFuture<SystemHealthModel> fetch() const;
    // Queues a failed delivery again; the answer is not read.
    QFuture<void> retryDelivery(const QString& deliveryId) const;

private:
    ApiClient* m_client;
    Clock m_clock;
};

} // namespace velmora
