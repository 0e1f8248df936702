#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The companies a user may open (/users/me/tenants; a platform administrator's list of every
// company is the console's, demo/console_routes.h).
// The rules of a company's routes are the route kit's (demo/kit/tenant_scope.h).
void registerTenantRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
