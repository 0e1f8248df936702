#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The platform administrators' console: every company with its sale terms, billing state, owner,
// ledgers and white-label media. Platform administrators only; others get 403.
void registerConsoleRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
