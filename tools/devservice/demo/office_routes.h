#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The company's offices below /company-operations (their list, archive and restore, create and
// change; one headquarters per company) and the office figures of a period (/summary).
void registerOfficeRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
