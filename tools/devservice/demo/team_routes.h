#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The company's roles (with the permission catalogue) and its staff's sign-in accounts. The
// company comes from the X-Tenant-ID header; its staff read, and changes need ownership or
// `tenant_roles.manage`. An account is a user's membership of the company: creating one makes a
// user with a generated password to be changed at the first sign-in; issuing a new password
// (only to someone who signs in nowhere else) closes the user's sessions; suspending, signing out
// and archiving end only what this company granted them (a person who also works for another
// company keeps that access); archiving takes it out of the company until it is restored. The
// owner's role and account are never changed.
void registerTeamRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
