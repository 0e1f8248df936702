#pragma once

#include "core/network/api_interceptor.h"
#include "core/state/tenant_id_state.h"

namespace velmora {

// Names the current company in X-Tenant-ID and turns every answer or failure of a request that
// was sent for another company than the current one into a cancellation. A company id that
// cannot be a header value (a control character would start a header line of its own) fails
// the request unsent: sent without the header it would reach no company or the wrong one.
class TenantInterceptor final : public ApiInterceptor {
public:
    static constexpr QStringView kSwitchMessage = u"Request cancelled due to tenant switch.";

    explicit TenantInterceptor(TenantScope scope);

    std::optional<HttpError> onRequest(ApiRequest& request) override;
    std::optional<HttpError> onResponse(const ApiRequest& sent,
                                        const ApiResponse& response) override;
    void onError(const ApiRequest& sent, HttpError& error) override;

private:
    bool sentForAnotherCompany(const ApiRequest& sent) const;

    TenantScope m_scope;
};

} // namespace velmora
