#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The company's expenses below /company-operations: their list (`office_only` for an office's),
// archive and restore, a manual expense's create and change, and an expense's payment.
void registerExpenseRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
