#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace velmora {

// The office records as the company record dialog hands them over. Texts are as typed: the
// repository trims them, a required one going as it is left, an optional one as null when blank.
// Amounts and numbers come read from their fields; none goes as null.

// Whether a bill or an expense is paid, and when and how: an unpaid one sends neither.
struct RecordPayment {
    bool paid = true;
    QDate paidOn = {};
    QString method = QStringLiteral("BANK_TRANSFER"); // BANK_TRANSFER, CARD or CASH
};

// An office; an owned one sends null for the four rent keys whatever they hold.
struct OfficeDraft {
    QString name = {};
    QString addressLine = {};
    QString district = {}; // optional
    QString city = {};
    bool headquarters = false;
    bool rented = false;
    std::optional<Money> monthlyRent = {};
    QString landlord = {}; // optional
    std::optional<Money> deposit = {};
    std::optional<int> rentPaymentDay = {};
};

struct SubscriptionDraft {
    QString type = {};
    QString name = {};
    QString provider = {};
    std::optional<QString> officeId = {}; // none: the company as a whole
    // The provider's numbers; only those typed go.
    QString contractNumber = {};
    QString installationNumber = {};
    QString meterNumber = {};
    QDate startsOn = {};
    // Whether it belongs to an office (its type needs one, or one was chosen) or to the company
    // as a whole.
    bool officeScope = true;
};

struct BillDraft {
    int year = 0;
    int month = 0;
    QDate invoiceDate = {};
    QDate dueDate = {};
    std::optional<Money> net = {};
    std::optional<Money> tax = {};
    std::optional<Money> total = {};
    std::optional<QString> consumption = {}; // a quantity in point notation ("12.5")
    QString unit = {};                       // optional
    RecordPayment payment = {};
};

struct ExpenseDraft {
    std::optional<QString> officeId = {}; // none: the company as a whole
    QString category = {};
    std::optional<QString> customCategory = {}; // the kind typed for "OTHER"; none for the others
    QString title = {};
    QString counterparty = {}; // optional
    QDate expenseDate = {};
    std::optional<Money> net = {};
    std::optional<Money> tax = {};
    std::optional<Money> total = {};
    RecordPayment payment = {};
    QString invoiceNumber = {}; // optional
    QString ettn = {};          // optional
    QString notes = {};         // optional
};

// The payment of a pending expense.
struct ExpensePayment {
    QDate paidOn = {};
    QString method = {};
};

struct VehicleDraft {
    std::optional<QString> officeId = {};
    std::optional<QString> employeeId = {};
    QString plate = {};
    QString brand = {};
    QString model = {};
    QString fuelType = {}; // optional
    std::optional<int> modelYear = {};
    QString vin = {}; // optional
    std::optional<qint64> oilChangeDueKm = {};
    int oilChangeIntervalKm = 0;
    std::optional<qint64> currentKilometre = {};
};

// A fuel purchase, paid; litres and the unit price go with three fraction digits and the moment
// as a local stamp without a zone.
struct FuelPurchaseDraft {
    QDateTime purchasedAt = {};
    QString station = {};
    QString fuelType = {};
    Money litres = {};
    Money unitPrice = {};
    std::optional<Money> total = {};
    qint64 kilometre = 0;
};

// A maintenance, paid. An oil change names no next service: the vehicle's plan moves instead.
struct MaintenanceDraft {
    QString kind = {};
    QString type = {}; // what the record shows: the kind's label, or the text typed for "OTHER"
    QDate servicedOn = {};
    QString vendor = {}; // optional
    QString description = {};
    std::optional<Money> parts = {};
    std::optional<Money> labour = {};
    std::optional<qint64> kilometre = {};
    std::optional<qint64> nextServiceKm = {};
    std::optional<QDate> nextServiceDate = {};
};

// E-mail and phone come in their wire form, none for null.
struct VendorDraft {
    QString name = {};
    QString category = {};  // optional
    QString contact = {};   // optional
    QString taxNumber = {}; // optional
    QString taxOffice = {}; // optional
    std::optional<QString> email = {};
    std::optional<QString> phoneE164 = {};
    QString address = {}; // optional
};

struct VendorContractDraft {
    QString vendorId = {};
    std::optional<QString> officeId = {};
    std::optional<QString> employeeId = {};
    QString title = {};
    QString serviceType = {};
    std::optional<Money> fee = {};
    std::optional<int> paymentDay = {};
    QDate startsOn = {};
    std::optional<QDate> endsOn = {};
};

struct FixedAssetDraft {
    std::optional<QString> officeId = {};
    std::optional<QString> employeeId = {};
    QString code = {};
    QString name = {};
    QString category = {};
    std::optional<Money> amount = {};
    QDate purchasedOn = {};
    QString brand = {};        // optional
    QString model = {};        // optional
    QString serialNumber = {}; // optional
    std::optional<QDate> warrantyEnd = {};
};

} // namespace velmora
