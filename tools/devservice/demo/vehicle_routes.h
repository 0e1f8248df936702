#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The company's vehicles below /company-operations: their list, archive and restore, create, a
// vehicle's history, and its fuel and maintenance (each books a linked expense).
void registerVehicleRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
