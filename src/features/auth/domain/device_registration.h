#pragma once

#include <QFuture>

namespace velmora {

class ApiClient;

// What the session tells the notification side about this installation: after every sign-in,
// restore and password change of an activated user, and first thing on logout. Failures are
// ignored by the session.
class DeviceRegistration {
public:
    virtual ~DeviceRegistration() = default;
    virtual QFuture<void> syncAuthenticatedDevice(ApiClient& client) = 0;
    virtual QFuture<void> revokeAuthenticatedDevice(ApiClient& client) = 0;
};

} // namespace velmora
