#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The offices' subscriptions below /company-operations (their list, archive and restore, create)
// and their bills (the list, and a new bill on a subscription: a paid one books its expense).
void registerSubscriptionRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
