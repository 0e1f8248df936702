#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The employees' planning calendar: an employee's events in a range (those that overlap it),
// seeded by day offsets from today, with a derived working-day record (revision 0) for every
// working day of each live shift assignment.
void registerEmployeeCalendarRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
