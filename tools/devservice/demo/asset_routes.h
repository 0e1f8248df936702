#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The company's fixed assets below /company-operations: their list, archive and restore, create.
void registerAssetRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
