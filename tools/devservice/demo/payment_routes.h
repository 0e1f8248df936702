#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The payments residents declare: their list, summary and detail, the management's review of
// them and of the residents' edit requests, and their files. An approved payment becomes one of
// the unit's collections (see dues_ledger.h).
void registerPaymentRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
