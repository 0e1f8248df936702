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
    ResidentPayments
};

// The collection of the stand-in's state a list's records go to.
QString seededCollection(SeededList list);

// Adds `count` records of the demo company to the list's collection: varied, realistic records,
// every one of them listed by the page's first load (open requests, announcements out of the
// archive). Companies and payments are the demo's own varied: each seeded one is a copy of one of
// them (the companies of the demo, the payments the demo resident declared) under its own id,
// name or amount and dates.
void seedRecords(devservice::DemoState& state, SeededList list, int count);

} // namespace bench
