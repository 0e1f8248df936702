#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The company's shifts and who works them, below /company-operations: the shifts' and the
// assignments' lists, archive and restore; POST employee-shifts defines a shift, POST
// shift-assignments gives one to an employee for a period. An employee's live assignments may
// not overlap (409, on restore as on create); the calendar shows the working days of the live
// ones only.
void registerShiftRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
