#pragma once

#include <QString>

namespace devservice {
class DemoState;
}

namespace bench {

// The list pages measured with a long list: their records, added to the stand-in's demo company
// for those pages' rounds only.
enum class SeededList {
    ServiceRequests,
    Announcements,
    BankAccounts,
    // The console's companies, and the demo resident's declared payments.
    ConsoleCompanies,
    ResidentPayments,
    // The management's lists: the personnel, the security services' contracts, the team's
    // accounts, the roles, the messages' templates, automations and sending history, the
    // payments residents declared, and the units of the property hub's first block.
    Personnel,
    ServiceContracts,
    TeamAccounts,
    Roles,
    MessageTemplates,
    MessageAutomations,
    MessageHistory,
    DeclaredPayments,
    HubUnits,
    // The console: the media of the first white-label company, and the payment history of the
    // first company.
    MediaLibrary,
    ConsolePaymentHistory
};

// The collection of the stand-in's state a list's records go to.
QString seededCollection(SeededList list);
// The console's company whose record the list belongs to (the first of the company list, or of
// its white-label tab); none for the others.
QString seededConsoleCompany(SeededList list);

// Adds `count` records of the demo company to the list's collection: varied, realistic records,
// every one of them listed by the page's first load (open requests, announcements out of the
// archive). The other lists hold the demo's own records varied: each seeded one is a copy of one
// of the demo's (of the company, or of the demo resident) under its own id and names, amounts or
// dates.
void seedRecords(devservice::DemoState& state, SeededList list, int count);

} // namespace bench
