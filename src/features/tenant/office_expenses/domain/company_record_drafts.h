#pragma once

#include "features/tenant/company_operations/data/office_record_inputs.h"
#include "features/tenant/office_expenses/domain/company_record_vehicle_figures.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace velmora {

// What the company record dialog sends, one reader for each kind of record: from the fields as
// typed and chosen (an entry) to the record the repository sends (a draft). How a field is read
// is `company_record_fields`.
namespace company_record_rules {

struct PaymentChoice {
    bool paid = true;
    QDate paidOn = {};
    QString method = QStringLiteral("BANK_TRANSFER"); // BANK_TRANSFER, CARD or CASH
};

struct OfficeEntry {
    QString name = {};
    QString addressLine = {};
    QString district = {};
    QString city = {};
    bool headquarters = false;
    bool rented = false;
    QString monthlyRent = {};
    QString landlord = {};
    QString deposit = {};
    QString paymentDay = {};
};
// The rent's amounts and its day as read (an owned office's are not sent).
OfficeDraft officeDraft(const OfficeEntry& entry);

struct SubscriptionEntry {
    QString type = {};
    QString name = {};
    QString provider = {};
    std::optional<QString> officeId = {};
    QString contractNumber = {};
    QString installationNumber = {};
    QString meterNumber = {};
    QDate startsOn = {};
};
// Phones and software may belong to the company as a whole; the other types need an office.
bool subscriptionNeedsOffice(QStringView type);
SubscriptionDraft subscriptionDraft(const SubscriptionEntry& entry);

struct BillEntry {
    int year = 0;
    int month = 0;
    QDate invoiceDate = {};
    QDate dueDate = {};
    QString net = {};
    QString tax = {};
    QString total = {};
    QString consumption = {};
    QString unit = {};
    PaymentChoice payment = {};
};
BillDraft billDraft(const BillEntry& entry);

struct ExpenseEntry {
    std::optional<QString> officeId = {};
    QString category = {};
    QString customCategory = {};
    QString title = {};
    QString counterparty = {};
    QDate expenseDate = {};
    QString net = {};
    QString tax = {};
    QString total = {};
    PaymentChoice payment = {};
    QString invoiceNumber = {};
    QString ettn = {};
    QString notes = {};
};
// An "OTHER" expense sends its own kind as typed; the others send none.
ExpenseDraft expenseDraft(const ExpenseEntry& entry);

struct VehicleEntry {
    std::optional<QString> officeId = {};
    std::optional<QString> employeeId = {};
    QString plate = {};
    QString brand = {};
    QString model = {};
    QString fuelType = {};
    QString modelYear = {};
    QString vin = {};
    QString nextOilChange = {};
    int interval = kDefaultOilChangeInterval;
    QString currentKilometre = {};
};
VehicleDraft vehicleDraft(const VehicleEntry& entry);

struct FuelEntry {
    QDateTime purchasedAt = {};
    QString station = {};
    QString fuelType = {};
    QString litres = {};
    QString unitPrice = {};
    QString total = {};
    QString kilometre = {};
    qint64 vehicleKilometre = 0;
};
// Litres and price read as amounts (unreadable: 0); no kilometre typed: the vehicle's.
FuelPurchaseDraft fuelDraft(const FuelEntry& entry);

struct MaintenanceEntry {
    QString kind = {};
    QString customKind = {};
    QDate servicedOn = {};
    QString vendor = {};
    QString description = {};
    QString parts = {};
    QString labour = {};
    QString kilometre = {};
    QString nextKilometre = {};
    QDate nextDate = {};
};
// The kind's label (an "OTHER" one's own text); an oil change names no next service.
MaintenanceDraft maintenanceDraft(const MaintenanceEntry& entry);

struct VendorEntry {
    QString name = {};
    QString category = {};
    QString contact = {};
    QString taxNumber = {};
    QString taxOffice = {};
    QString email = {};
    QString phone = {};
    QString address = {};
};
// The e-mail trimmed in lower case and the phone in its international form, none when blank.
VendorDraft vendorDraft(const VendorEntry& entry);

struct VendorContractEntry {
    QString vendorId = {};
    std::optional<QString> officeId = {};
    std::optional<QString> employeeId = {};
    QString title = {};
    QString serviceType = {};
    QString fee = {};
    QString paymentDay = {};
    QDate startsOn = {};
    std::optional<QDate> endsOn = {};
};
VendorContractDraft vendorContractDraft(const VendorContractEntry& entry);

struct AssetEntry {
    std::optional<QString> officeId = {};
    std::optional<QString> employeeId = {};
    QString code = {};
    QString name = {};
    QString category = {};
    QString amount = {};
    QDate purchasedOn = {};
    QString brand = {};
    QString model = {};
    QString serialNumber = {};
    std::optional<QDate> warrantyEnd = {};
};
FixedAssetDraft assetDraft(const AssetEntry& entry);

} // namespace company_record_rules

} // namespace velmora
