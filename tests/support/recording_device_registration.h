#pragma once

#include "features/auth/domain/device_registration.h"

#include <QStringList>

namespace velmora::testing {

// Records the session's calls to the device side ("sync", "revoke"); can be made to fail.
class RecordingDeviceRegistration final : public DeviceRegistration {
public:
    QFuture<void> syncAuthenticatedDevice(ApiClient&) override
    {
        calls.append(QStringLiteral("sync"));
        return fail ? failedFuture<void>(std::runtime_error("device")) : readyFuture();
    }
    QFuture<void> revokeAuthenticatedDevice(ApiClient&) override
    {
        calls.append(QStringLiteral("revoke"));
        return fail ? failedFuture<void>(std::runtime_error("device")) : readyFuture();
    }

    QStringList calls;
    bool fail = false;
};

} // namespace velmora::testing
