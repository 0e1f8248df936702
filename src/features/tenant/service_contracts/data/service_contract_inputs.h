#pragma once

#include "core/money/money.h"
#include "shared/forms/date_range.h"

#include <optional>
#include <QDate>
#include <QString>

namespace velmora {

// What the contract dialogs hand over. Texts are as typed: the repository trims them and sends
// an optional one left blank as null.

// A new contract of one service, with its first contact when a first name is typed.
struct ContractDraft {
    QString clientName = {};
    QString locationName = {};
    QString address = {}; // optional
    QDate startDate = {};
    int billingDay = 1;
    QString billingCycle = QStringLiteral("MONTHLY");
    Money periodFee = {};
    QString firstName = {}; // blank: no contact
    QString lastName = {};  // optional
    QString title = {};     // optional
    QString phone = {};     // optional; sent in E.164 when it reads as a number
    QString email = {};     // optional
};

struct ContactDraft {
    QString firstName = {};
    QString lastName = {}; // optional
    QString email = {};    // optional
    bool primary = false;
};

// A receivable of one month; with a period, its first day names the year and the month.
struct ReceivableDraft {
    int year = 0;
    int month = 0;
    Money amount = {};
    QDate dueDate = {};
    std::optional<DateRange> period = {}; // a custom-period contract's service days
    QString description = {};             // blank: "<month> <year> hizmet bedeli"
};

struct ContractPaymentDraft {
    std::optional<QString> receivableId = {}; // none: booked against no receivable
    Money amount = {};
    QDate paidOn = {};
    QString method = {};
    QString referenceNo = {}; // optional
    QString note = {};        // optional
};

struct StaffAssignmentDraft {
    QString employeeId = {};
    QString serviceType = {};
    QDate startsOn = {};
    QString note = {}; // optional
};

} // namespace velmora
