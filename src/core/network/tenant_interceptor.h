#pragma once

#include "core/network/api_interceptor.h"
#include "core/state/tenant_id_state.h"

namespace velmora {

// Names the current company in X-Tenant-ID and turns every answer or failure of a request that
// was sent for another company than the current one into a cancellation.
class TenantInterceptor final : public ApiInterceptor {
public:
    static constexpr QStringView kSwitchMessage = u"Request cancelled due to tenant switch.";

    explicit TenantInterceptor(TenantScope scope);

    void onRequest(ApiRequest& request) override;
    std::optional<HttpError> onResponse(const ApiRequest& sent,
                                        const ApiResponse& response) override;
    void onError(const ApiRequest& sent, HttpError& error) override;

private:
    bool sentForAnotherCompany(const ApiRequest& sent) const;

    TenantScope m_scope;
};

} // namespace velmora
