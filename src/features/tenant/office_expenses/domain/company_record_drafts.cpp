/*
 * Turns what the record dialog collected, mostly raw field text, into the typed drafts handed to
 * the repository. The readers share no state and can run in any order. Numeric text goes through
 * the field readers, where unreadable input mostly becomes none and no error is reported, so a
 * caller that must tell a mistyped field from a blank one has to ask the message functions. A few
 * readers also branch on a type code and drop or replace fields that do not apply.
 */
#include "features/tenant/office_expenses/domain/company_record_drafts.h"

#include "features/tenant/office_expenses/domain/company_record_fields.h"
#include "features/tenant/office_expenses/domain/company_record_vehicle_figures.h"
#include "features/tenant/office_expenses/domain/maintenance_kind_labels.h"
#include "shared/forms/input_rules.h"

using namespace Qt::StringLiterals;

namespace velmora::company_record_rules {

namespace {

// Shared by bills and expenses. The braces fill by position, so the values must keep the member
// order of RecordPayment. Date and method are passed on even when paid is false.
RecordPayment recordPayment(const PaymentChoice& payment)
{
    return {payment.paid, payment.paidOn, payment.method};
}

} // namespace

OfficeDraft officeDraft(const OfficeEntry& entry)
{
    // The rented flag filters nothing here; the rent fields are carried as read either way. Only
    // the day of the RentDay is kept, so "31" and a blank field both arrive as none, and
    // rentPaymentDayMessage tells them apart.
    return {.name = entry.name,
            .addressLine = entry.addressLine,
            .district = entry.district,
            .city = entry.city,
            .headquarters = entry.headquarters,
            .rented = entry.rented,
            .monthlyRent = amount(entry.monthlyRent),
            .landlord = entry.landlord,
            .deposit = amount(entry.deposit),
            .rentPaymentDay = rentPaymentDay(entry.paymentDay).day};
}

bool subscriptionNeedsOffice(QStringView type)
{
    // The codes are compared exactly, so an empty or unfamiliar type counts as needing an office.
    return type != u"PHONE" && type != u"SOFTWARE";
}

SubscriptionDraft subscriptionDraft(const SubscriptionEntry& entry)
{
    // The scope follows the type first: a type that needs an office is office-scoped even while
    // officeId is none. "PHONE" gives false without an office and true once one is chosen.
    return {.type = entry.type,
            .name = entry.name,
            .provider = entry.provider,
            .officeId = entry.officeId,
            .contractNumber = entry.contractNumber,
            .installationNumber = entry.installationNumber,
            .meterNumber = entry.meterNumber,
            .startsOn = entry.startsOn,
            .officeScope = subscriptionNeedsOffice(entry.type) || entry.officeId.has_value()};
}

BillDraft billDraft(const BillEntry& entry)
{
    // The total is the field's own amount, not net plus tax worked out again. Consumption stays
    // decimal text, so "12,5" is carried as "12.5".
    return {.year = entry.year,
            .month = entry.month,
            .invoiceDate = entry.invoiceDate,
            .dueDate = entry.dueDate,
            .net = amount(entry.net),
            .tax = amount(entry.tax),
            .total = amount(entry.total),
            .consumption = decimal(entry.consumption),
            .unit = entry.unit,
            .payment = recordPayment(entry.payment)};
}

ExpenseDraft expenseDraft(const ExpenseEntry& entry)
{
    // Custom text left over from an earlier "OTHER" choice is dropped once the category changes.
    return {.officeId = entry.officeId,
            .category = entry.category,
            .customCategory =
                entry.category == u"OTHER" ? std::optional(entry.customCategory) : std::nullopt,
            .title = entry.title,
            .counterparty = entry.counterparty,
            .expenseDate = entry.expenseDate,
            .net = amount(entry.net),
            .tax = amount(entry.tax),
            .total = amount(entry.total),
            .payment = recordPayment(entry.payment),
            .invoiceNumber = entry.invoiceNumber,
            .ettn = entry.ettn,
            .notes = entry.notes};
}

VehicleDraft vehicleDraft(const VehicleEntry& entry)
{
    return {.officeId = entry.officeId,
            .employeeId = entry.employeeId,
            .plate = entry.plate,
            .brand = entry.brand,
            .model = entry.model,
            .fuelType = entry.fuelType,
            .modelYear = wholeNumber(entry.modelYear),
            .vin = entry.vin,
            .oilChangeDueKm = kilometre(entry.nextOilChange),
            .oilChangeIntervalKm = entry.interval,
            .currentKilometre = kilometre(entry.currentKilometre)};
}

FuelPurchaseDraft fuelDraft(const FuelEntry& entry)
{
    // Litres and unit price use value, which has no none, while an unreadable total stays none.
    // The vehicle's kilometre also replaces text that kilometre rejects, such as "12.500", not
    // just a blank field.
    return {.purchasedAt = entry.purchasedAt,
            .station = entry.station,
            .fuelType = entry.fuelType,
            .litres = value(entry.litres),
            .unitPrice = value(entry.unitPrice),
            .total = amount(entry.total),
            .kilometre = kilometre(entry.kilometre).value_or(entry.vehicleKilometre)};
}

MaintenanceDraft maintenanceDraft(const MaintenanceEntry& entry)
{
    const bool oilChange = entry.kind == u"OIL_CHANGE";
    const std::optional<qint64> nextKm = kilometre(entry.nextKilometre);
    // The code is kept in kind beside the readable type. For an oil change, next-service values
    // still in the fields are ignored.
    return {.kind = entry.kind,
            .type = entry.kind == u"OTHER" ? entry.customKind.trimmed()
                                           : maintenanceKindLabel(entry.kind),
            .servicedOn = entry.servicedOn,
            .vendor = entry.vendor,
            .description = entry.description,
            .parts = amount(entry.parts),
            .labour = amount(entry.labour),
            .kilometre = kilometre(entry.kilometre),
            .nextServiceKm = oilChange ? std::nullopt : nextKm,
            .nextServiceDate = oilChange ? std::nullopt : std::optional(entry.nextDate)};
}

VendorDraft vendorDraft(const VendorEntry& entry)
{
    // Blankness is tested after normalising and trimming, so an e-mail of spaces becomes none
    // instead of an empty string.
    const QString email = InputRules::normalizeEmail(entry.email).trimmed();
    return {.name = entry.name,
            .category = entry.category,
            .contact = entry.contact,
            .taxNumber = entry.taxNumber,
            .taxOffice = entry.taxOffice,
            .email = email.isEmpty() ? std::nullopt : std::optional(email),
            .phoneE164 = InputRules::phoneToE164(entry.phone),
            .address = entry.address};
}

VendorContractDraft vendorContractDraft(const VendorContractEntry& entry)
{
    // The payment day is read by wholeNumber, not rentPaymentDay, so the 1 to 28 limit does not
    // apply and "31" passes as 31.
    return {.vendorId = entry.vendorId,
            .officeId = entry.officeId,
            .employeeId = entry.employeeId,
            .title = entry.title,
            .serviceType = entry.serviceType,
            .fee = amount(entry.fee),
            .paymentDay = wholeNumber(entry.paymentDay),
            .startsOn = entry.startsOn,
            .endsOn = entry.endsOn};
}

FixedAssetDraft assetDraft(const AssetEntry& entry)
{
    return {.officeId = entry.officeId,
            .employeeId = entry.employeeId,
            .code = entry.code,
            .name = entry.name,
            .category = entry.category,
            .amount = amount(entry.amount),
            .purchasedOn = entry.purchasedOn,
            .brand = entry.brand,
            .model = entry.model,
            .serialNumber = entry.serialNumber,
            .warrantyEnd = entry.warrantyEnd};
}

} // namespace velmora::company_record_rules
