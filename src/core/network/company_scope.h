#pragma once

#include "core/network/api_request.h"

#include <QString>

namespace velmora {

class ApiClient;

// The company a repository works for, on the shared client: what every repository of one
// company is built from. It names the company in the query (`tenant_id`, first, as the service
// expects); the `X-Tenant-ID` header is the client's alone: its TenantInterceptor sets it from
// the previewed, else the active company, and cancels what was sent for another one.
struct CompanyScope {
    ApiClient* client = nullptr;
    QString company;

    // The company's query key first, then `more`.
    QueryParams query(QueryParams more = {}) const;

    bool operator==(const CompanyScope&) const = default;
};

} // namespace velmora
