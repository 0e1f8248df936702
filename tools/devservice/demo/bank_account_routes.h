#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The bank accounts (IBANs) residents pay to.
void registerBankAccountRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
