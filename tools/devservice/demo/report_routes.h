#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The report jobs and the report identity of a company (/reports…). An ordered report waits in
// the queue for 4 seconds, is prepared for 6 more and is then ready, with a small real PDF or
// Excel file; jobs are archived with a reason and restored, failed ones produced again. The
// identity keeps the company's texts and whether a logo was uploaded.
void registerReportRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
