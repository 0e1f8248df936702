#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The record centre of a company (/support-tools/...), every call named by `tenant_id` and the
// same company in `X-Tenant-ID` (400 without the header, 403 for another company, 403 for a
// resident):
// - payroll periods (seed "payroll_periods"): open, one line per employee while a draft, approve
//   (with a line at least), mark paid, void with a reason of five characters in the query; a
//   wrong step is 409;
// - the decision book (seed "decisions"): drafts created and edited (numbers unique in the
//   company), finalized, voided with a reason in the body;
// - the private documents (seed "support_documents", the files as base64): uploaded as
//   multipart (PDF, PNG or JPEG, 10 MB at most), listed active or archived (`trash`), served with
//   their content type, archived with a reason and restored;
// - the employee options of the payroll line (`/company-operations/employee-options`: those of
//   seed "employees" that have not left);
// - the debt reminders (/support-tools/debt-reminders/preview and /send): who a reminder of the
//   units' debts would reach, computed from the dues ledger and the units' residents with an
//   account, and the send, which notifies them once per idempotency key and keeps a record of it
//   (collection "debt_reminders").
void registerSupportToolsRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
