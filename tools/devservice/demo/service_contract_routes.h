#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The company's security and cleaning contracts with their contacts, receivables, payments and
// staff; the service computes every total.
void registerServiceContractRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
