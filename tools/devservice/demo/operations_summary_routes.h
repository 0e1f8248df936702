#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The figures of the company's site operations below /operations that the overview reads: the
// summary (open and urgent service requests, live announcements, active bank accounts) and the
// cash book's (its accounts, their balance and this month's income and expense).
void registerOperationsSummaryRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
