#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The service's own health report for platform administrators: figures from the demo's data,
// fixed components and integration flags, and the seeded failed notification deliveries, of
// which e-mails can be queued again.
void registerHealthRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
