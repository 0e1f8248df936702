#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// Service requests with their conversation, and the cash-book and operations summaries.
void registerOperationsRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
