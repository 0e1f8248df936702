#pragma once

#include "core/network/api_interceptor.h"

#include <functional>
#include <QString>

namespace velmora {

// Stamps every request with a fresh X-Request-ID: "<prefix>-<µs since epoch, hex>-<32 random hex>".
class RequestIdInterceptor final : public ApiInterceptor {
public:
    using MicrosecondClock = std::function<qint64()>;

    static constexpr QStringView kPrefix = u"qt";

    explicit RequestIdInterceptor(MicrosecondClock clock = {});

    QString nextId() const;
    std::optional<HttpError> onRequest(ApiRequest& request) override;

private:
    MicrosecondClock m_clock;
};

} // namespace velmora
