#pragma once

namespace devservice {

class DevHttpServer;
class DemoState;

// The finance analytics of a company for any period of days (/finance/analytics), computed from
// the seeded books: the company's service invoices and its expenses, and the sites' charge
// runs, collections and common-area spending. A charge run, a collection or an approved payment
// moves the figures at once.
void registerFinanceRoutes(DevHttpServer& server, DemoState& state);

} // namespace devservice
