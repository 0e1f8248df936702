/*
 * Ties a request to the company that was current when it was sent. The header written on the way
 * out is the only record of that company: answers and failures are checked by comparing it with
 * the scope's value at that moment.
 */
#include "core/network/tenant_interceptor.h"

namespace velmora {

namespace {
constexpr QByteArrayView kTenantHeader = "X-Tenant-ID";
}

TenantInterceptor::TenantInterceptor(TenantScope scope)
    : m_scope(scope)
{
}

std::optional<HttpError> TenantInterceptor::onRequest(ApiRequest& request)
{
    const auto current = m_scope.current();
    if (!current || current->isEmpty())
        return std::nullopt;
    const QByteArray value = current->toUtf8();
    if (!isSafeHeaderValue(value)) {
        return HttpError(HttpErrorKind::Unknown,
                         QStringLiteral("The company id holds a control character; "
                                        "the request was not sent"));
    }
    request.setHeader(kTenantHeader.toByteArray(), value);
    return std::nullopt;
}

bool TenantInterceptor::sentForAnotherCompany(const ApiRequest& sent) const
{
    // A request sent without a company has nothing to compare, so its outcome passes unchanged.
    if (!sent.hasHeader(kTenantHeader.toByteArray()))
        return false;
    const auto current = m_scope.current();
    // Sent for A, this is true once B or no company is current, and false again after a return to
    // A.
    return !current || QString::fromUtf8(sent.header(kTenantHeader.toByteArray())) != *current;
}

std::optional<HttpError> TenantInterceptor::onResponse(const ApiRequest& sent, const ApiResponse&)
{
    if (sentForAnotherCompany(sent))
        return HttpError::cancelled(kSwitchMessage.toString());
    return std::nullopt;
}

void TenantInterceptor::onError(const ApiRequest& sent, HttpError& error)
{
    if (sentForAnotherCompany(sent))
        error = error.asCancellation(kSwitchMessage.toString());
}

} // namespace velmora
