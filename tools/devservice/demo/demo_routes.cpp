#include "demo/demo_routes.h"

#include "demo/auth_routes.h"

namespace devservice {

void registerDemoRoutes(DevHttpServer& server, DemoState& state)
{
    registerAuthRoutes(server, state);
}

} // namespace devservice
