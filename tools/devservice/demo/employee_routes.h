#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The company's personnel below /company-operations: employees (their list, archive and
// restore; a create makes the employee's login, a change keeps the keys the service owns), the
// pickers' options, the categories, an employee's costs and leaves, and the termination. An
// employee's calendar is employee_calendar_routes.h's, shifts and assignments shift_routes.h's.
void registerEmployeeRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
