#pragma once

#include "demo/kit/tenant_scope.h"

#include <QJsonObject>

namespace devservice {

class DevHttpServer;
class DemoState;
class Responder;
struct RecordedRequest;

// The company's shifts and who works them: POST /company-operations/employee-shifts defines a
// shift, POST /company-operations/shift-assignments gives one to an employee for a period. An
// employee's live assignments may not overlap (409); the calendar shows the working days of the
// live ones only. The lists, archiving and restoring are the back office's record routes.
void registerShiftRoutes(DevHttpServer& server, DemoState& state);

namespace shift_records {

// Restoring an assignment runs the overlap check again: one made for the same days while it was
// archived keeps them (409).
bool restoreAssignment(DemoState& state, const tenant_scope::TenantCaller& caller,
                       const RecordedRequest& request, QJsonObject& record, Responder& responder);

} // namespace shift_records

} // namespace devservice
