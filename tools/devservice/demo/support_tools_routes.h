#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The record centre's debt reminders (/support-tools/debt-reminders/preview and /send): who a
// reminder of the units' debts would reach, computed from the dues ledger and the units'
// residents with an account, and the send, which notifies them once per idempotency key and
// keeps a record of it (collection "debt_reminders").
void registerSupportToolsRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
