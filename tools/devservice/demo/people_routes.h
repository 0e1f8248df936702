#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The register's unit directory and people: who owns and who lives in which unit, with the
// assigning and ending of ownerships and occupancies.
void registerPeopleRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
