#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The writes of the office records: offices (create, change), subscriptions, their bills (a
// paid one books its expense), manual expenses (create, change) and an expense's payment. Every
// write needs `company_operations.manage`; a broken field is a 422 list as the framework makes
// it, and the keys the service sets itself are never taken from a body.
void registerOfficeExpenseRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
