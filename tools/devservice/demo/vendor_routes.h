#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The company's vendors below /company-operations (their list, archive and restore, create) and
// the vendors' contracts (their list and create).
void registerVendorRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
