#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// Every endpoint the demo service offers.
void registerDemoRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
