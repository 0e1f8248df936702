#pragma once

#include "core/network/api_request.h"
#include "core/network/http_error.h"

#include <optional>

namespace velmora {

// One step of the client's request path. Interceptors run in the order they were added: on the
// way out they may change the request or refuse it (it then fails with that error, unsent); on
// the way back they may reject an answer or rewrite a failure. `sent` is the request exactly as
// it left, headers included.
class ApiInterceptor {
public:
    virtual ~ApiInterceptor() = default;

    virtual std::optional<HttpError> onRequest(ApiRequest& request)
    {
        Q_UNUSED(request);
        return std::nullopt;
    }
    virtual std::optional<HttpError> onResponse(const ApiRequest& sent, const ApiResponse& response)
    {
        Q_UNUSED(sent);
        Q_UNUSED(response);
        return std::nullopt;
    }
    virtual void onError(const ApiRequest& sent, HttpError& error)
    {
        Q_UNUSED(sent);
        Q_UNUSED(error);
    }
};

} // namespace velmora
