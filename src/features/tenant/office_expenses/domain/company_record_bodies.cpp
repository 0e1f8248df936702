/*
 * Turns drafts into JSON objects with plain functions that keep no state. Text is trimmed, while
 * amounts, days and kilometres go through shared parsers, and a field they cannot read mostly
 * becomes null. No builder reports such a field, so a caller that wants an error must check the
 * draft before. officeBody and expenseBody write over the object being edited, so keys the form
 * does not know survive; the others start from nothing, and what they leave out is not sent.
 */
#include "features/tenant/office_expenses/domain/company_record_bodies.h"

#include "core/json/json_reader.h"
#include "features/tenant/office_expenses/domain/company_record_fields.h"
#include "features/tenant/office_expenses/domain/company_record_vehicle_figures.h"
#include "features/tenant/office_expenses/domain/maintenance_kind_labels.h"
#include "shared/forms/input_rules.h"

using namespace Qt::StringLiterals;

namespace velmora::company_record_rules {

namespace {

// The amount goes out as a JSON string, so its decimals do not pass through a floating-point
// number.
QJsonValue recordMoneyOrNull(const QString& text)
{
    const std::optional<QString> amount = moneyValue(text);
    return amount ? QJsonValue(*amount) : QJsonValue(QJsonValue::Null);
}

// Only an unset id becomes null; one that is set but empty goes out as an empty string.
QJsonValue recordIdOrNull(const std::optional<QString>& id)
{
    return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null);
}

// Writes the three payment keys together so that they agree. A pending record gets null for date
// and method whatever the draft holds, which matters because the draft's method starts as
// BANK_TRANSFER. In an edited expense this also overwrites the date and method of an earlier
// payment.
void recordPaymentKeys(QJsonObject& body, const PaymentChoice& payment)
{
    body.insert(u"payment_status"_s, payment.paid ? u"PAID"_s : u"PENDING"_s);
    body.insert(u"paid_on"_s, payment.paid ? QJsonValue(json::dayText(payment.paidOn))
                                           : QJsonValue(QJsonValue::Null));
    body.insert(u"payment_method"_s,
                payment.paid ? QJsonValue(payment.method) : QJsonValue(QJsonValue::Null));
}

} // namespace

QJsonObject officeBody(QJsonObject raw, const OfficeDraft& draft)
{
    raw.insert(u"name"_s, draft.name.trimmed());
    raw.insert(u"address_line"_s, draft.addressLine.trimmed());
    raw.insert(u"district"_s, json::trimmedOrNull(draft.district));
    raw.insert(u"city"_s, draft.city.trimmed());
    raw.insert(u"is_headquarters"_s, draft.headquarters);
    raw.insert(u"occupancy_type"_s, draft.rented ? u"RENTED"_s : u"OWNED"_s);
    // Written over the rent keys rather than leaving them out: the edited object may still hold
    // the rent of a formerly rented office, and an untouched key would send it again.
    const QJsonValue none(QJsonValue::Null);
    const std::optional<int> day = rentPaymentDay(draft.paymentDay).day;
    raw.insert(u"monthly_rent"_s, draft.rented ? recordMoneyOrNull(draft.monthlyRent) : none);
    raw.insert(u"landlord_name"_s, draft.rented ? json::trimmedOrNull(draft.landlord) : none);
    raw.insert(u"deposit_amount"_s, draft.rented ? recordMoneyOrNull(draft.deposit) : none);
    raw.insert(u"rent_payment_day"_s, draft.rented && day ? QJsonValue(*day) : none);
    raw.remove(u"id"_s);
    raw.remove(u"created_at"_s);
    return raw;
}

// Names the exceptions rather than the rule, so an empty or unknown type counts as needing an
// office. The comparison is case-sensitive.
bool subscriptionNeedsOffice(QStringView type)
{
    return type != u"PHONE" && type != u"SOFTWARE";
}

QJsonObject subscriptionBody(const SubscriptionDraft& draft)
{
    QJsonObject identifiers;
    // The pairs point at the draft's own strings. Only a number that was filled in gets its key;
    // with all three blank, "identifiers" goes out as an empty object, not as null.
    for (const auto& [key, text] : {std::pair{u"hesap_sozlesme_no"_s, &draft.contractNumber},
                                    std::pair{u"abone_tesisat_no"_s, &draft.installationNumber},
                                    std::pair{u"sayac_hizmet_no"_s, &draft.meterNumber}}) {
        if (!text->trimmed().isEmpty())
            identifiers.insert(key, text->trimmed());
    }
    // PHONE without an office gives COMPANY, and PHONE with one gives OFFICE; WATER gives OFFICE
    // by its type alone.
    const bool officeScope = subscriptionNeedsOffice(draft.type) || draft.officeId.has_value();
    return QJsonObject{
        {u"office_id"_s,
         draft.officeId ? QJsonValue(*draft.officeId) : QJsonValue(QJsonValue::Null)},
        {u"subscription_type"_s, draft.type},
        {u"scope"_s, officeScope ? u"OFFICE"_s : u"COMPANY"_s},
        {u"name"_s, draft.name.trimmed()},
        {u"provider_name"_s, draft.provider.trimmed()},
        {u"identifiers"_s, identifiers},
        {u"starts_on"_s, json::dayText(draft.startsOn)},
    };
}

// The period and the two dates are sent as given; neither is derived from the other. The total
// likewise comes from its own field and is not added up from net and tax.
QJsonObject billBody(const BillDraft& draft)
{
    const std::optional<QString> consumption = decimal(draft.consumption);
    QJsonObject body{
        {u"period_year"_s, draft.year},
        {u"period_month"_s, draft.month},
        {u"invoice_date"_s, json::dayText(draft.invoiceDate)},
        {u"due_date"_s, json::dayText(draft.dueDate)},
        {u"net_amount"_s, recordMoneyOrNull(draft.net)},
        {u"tax_amount"_s, recordMoneyOrNull(draft.tax)},
        {u"total_amount"_s, recordMoneyOrNull(draft.total)},
        {u"consumption_amount"_s,
         consumption ? QJsonValue(*consumption) : QJsonValue(QJsonValue::Null)},
        {u"consumption_unit"_s, json::trimmedOrNull(draft.unit)},
    };
    recordPaymentKeys(body, draft.payment);
    return body;
}

QJsonObject expenseBody(QJsonObject raw, const ExpenseDraft& draft)
{
    raw.insert(u"office_id"_s,
               draft.officeId ? QJsonValue(*draft.officeId) : QJsonValue(QJsonValue::Null));
    raw.insert(u"category"_s, draft.category);
    // Only OTHER carries its own text. An expense moved from OTHER to MARKETING sends null here,
    // which clears the text it had before.
    raw.insert(u"custom_category"_s, draft.category == u"OTHER"
                                         ? QJsonValue(draft.customCategory.trimmed())
                                         : QJsonValue(QJsonValue::Null));
    raw.insert(u"title"_s, draft.title.trimmed());
    raw.insert(u"counterparty"_s, json::trimmedOrNull(draft.counterparty));
    raw.insert(u"expense_date"_s, json::dayText(draft.expenseDate));
    raw.insert(u"net_amount"_s, recordMoneyOrNull(draft.net));
    raw.insert(u"tax_amount"_s, recordMoneyOrNull(draft.tax));
    raw.insert(u"total_amount"_s, recordMoneyOrNull(draft.total));
    recordPaymentKeys(raw, draft.payment);
    raw.insert(u"invoice_number"_s, json::trimmedOrNull(draft.invoiceNumber));
    raw.insert(u"ettn"_s, json::trimmedOrNull(draft.ettn));
    raw.insert(u"notes"_s, json::trimmedOrNull(draft.notes));
    // Runs on new expenses too, where removing an absent key does nothing.
    for (const QString& key : {u"id"_s, u"source_type"_s, u"office_name"_s, u"employee_name"_s,
                               u"vehicle_plate"_s, u"vendor_name"_s, u"created_at"_s})
        raw.remove(key);
    return raw;
}

// Carries no payment_status, unlike the payment keys in a bill or an expense, and sends both
// values without a check.
QJsonObject paymentBody(QDate paidOn, const QString& method)
{
    return QJsonObject{{u"paid_on"_s, json::dayText(paidOn)}, {u"payment_method"_s, method}};
}

// The ownership type is a constant here; no field of the draft chooses it.
QJsonObject vehicleBody(const VehicleDraft& draft)
{
    const std::optional<int> year = wholeNumber(draft.modelYear);
    // Keeps an absent reading apart from zero: without a value from kilometre() the key is null,
    // not 0.
    const auto number = [](const QString& text) {
        const std::optional<qint64> km = kilometre(text);
        return km ? QJsonValue(*km) : QJsonValue(QJsonValue::Null);
    };
    return QJsonObject{
        {u"office_id"_s, recordIdOrNull(draft.officeId)},
        {u"responsible_employee_id"_s, recordIdOrNull(draft.employeeId)},
        {u"plate"_s, draft.plate.trimmed()},
        {u"brand"_s, draft.brand.trimmed()},
        {u"model"_s, draft.model.trimmed()},
        {u"fuel_type"_s, json::trimmedOrNull(draft.fuelType)},
        {u"model_year"_s, year ? QJsonValue(*year) : QJsonValue(QJsonValue::Null)},
        {u"vin"_s, json::trimmedOrNull(draft.vin)},
        {u"oil_change_due_km"_s, number(draft.nextOilChange)},
        {u"oil_change_interval_km"_s, draft.interval},
        {u"ownership_type"_s, u"OWNED"_s},
        {u"current_kilometer"_s, number(draft.currentKilometre)},
    };
}

// The status is a constant, sent without a paid date or method, so recordPaymentKeys has no part
// here.
QJsonObject fuelBody(const FuelDraft& draft)
{
    const std::optional<qint64> km = kilometre(draft.kilometre);
    // Litres and unit price are written with threeDecimals, while the total is read from its own
    // field as money and not multiplied out here. A kilometre field that gives no reading falls
    // back to the vehicle's: with the vehicle at 42000 the body carries 42000, so this key is
    // never null.
    return QJsonObject{
        {u"purchased_at"_s, localStamp(draft.purchasedAt)},
        {u"station_name"_s, draft.station.trimmed()},
        {u"fuel_type"_s, draft.fuelType.trimmed()},
        {u"litres"_s, threeDecimals(value(draft.litres))},
        {u"unit_price"_s, threeDecimals(value(draft.unitPrice))},
        {u"total_amount"_s, recordMoneyOrNull(draft.total)},
        {u"kilometer"_s, km.value_or(draft.vehicleKilometre)},
        {u"payment_status"_s, u"PAID"_s},
    };
}

QJsonObject maintenanceBody(const MaintenanceDraft& draft)
{
    // An oil change sends null for both next-service keys, even if the draft still holds values
    // from another kind.
    const bool oilChange = draft.kind == u"OIL_CHANGE";
    const std::optional<qint64> km = kilometre(draft.kilometre);
    const std::optional<qint64> nextKm = kilometre(draft.nextKilometre);
    const QJsonValue none(QJsonValue::Null);
    // The type is readable text beside the kind's code: the typed text for OTHER, the kind's label
    // for the others, whose customKind is ignored.
    return QJsonObject{
        {u"maintenance_kind"_s, draft.kind},
        {u"maintenance_type"_s,
         draft.kind == u"OTHER" ? draft.customKind.trimmed() : maintenanceKindLabel(draft.kind)},
        {u"serviced_on"_s, json::dayText(draft.servicedOn)},
        {u"vendor_name"_s, json::trimmedOrNull(draft.vendor)},
        {u"description"_s, draft.description.trimmed()},
        {u"parts_amount"_s, recordMoneyOrNull(draft.parts)},
        {u"labor_amount"_s, recordMoneyOrNull(draft.labour)},
        {u"kilometer"_s, km ? QJsonValue(*km) : none},
        {u"next_service_km"_s, !oilChange && nextKm ? QJsonValue(*nextKm) : none},
        {u"next_service_date"_s, oilChange ? none : QJsonValue(json::dayText(draft.nextDate))},
        {u"payment_status"_s, u"PAID"_s},
    };
}

QJsonObject vendorBody(const VendorDraft& draft)
{
    const QString email = InputRules::normalizeEmail(draft.email);
    // A number that cannot be brought into E.164 form becomes null, so the vendor is sent without
    // a phone.
    const std::optional<QString> phone = InputRules::phoneToE164(draft.phone);
    return QJsonObject{
        {u"name"_s, draft.name.trimmed()},
        {u"category"_s, json::trimmedOrNull(draft.category)},
        {u"contact_name"_s, json::trimmedOrNull(draft.contact)},
        {u"tax_number"_s, json::trimmedOrNull(draft.taxNumber)},
        {u"tax_office"_s, json::trimmedOrNull(draft.taxOffice)},
        {u"email"_s, json::trimmedOrNull(email)},
        {u"phone_e164"_s, phone ? QJsonValue(*phone) : QJsonValue(QJsonValue::Null)},
        {u"address"_s, json::trimmedOrNull(draft.address)},
    };
}

QJsonObject vendorContractBody(const VendorContractDraft& draft)
{
    // Read as a plain whole number and not through rentPaymentDay as in officeBody, so a change to
    // that rule does not reach contracts.
    const std::optional<int> day = wholeNumber(draft.paymentDay);
    return QJsonObject{
        {u"vendor_id"_s, draft.vendorId},
        {u"office_id"_s, recordIdOrNull(draft.officeId)},
        {u"responsible_employee_id"_s, recordIdOrNull(draft.employeeId)},
        {u"title"_s, draft.title.trimmed()},
        {u"service_type"_s, draft.serviceType.trimmed()},
        {u"periodic_fee"_s, recordMoneyOrNull(draft.fee)},
        {u"payment_day"_s, day ? QJsonValue(*day) : QJsonValue(QJsonValue::Null)},
        {u"starts_on"_s, json::dayText(draft.startsOn)},
        {u"ends_on"_s,
         draft.endsOn ? QJsonValue(json::dayText(*draft.endsOn)) : QJsonValue(QJsonValue::Null)},
    };
}

// Office and employee are independent, so either, both or neither may be null. The purchase date
// is sent as it stands, while an unset warranty end becomes null.
QJsonObject assetBody(const AssetDraft& draft)
{
    return QJsonObject{
        {u"office_id"_s, recordIdOrNull(draft.officeId)},
        {u"assigned_employee_id"_s, recordIdOrNull(draft.employeeId)},
        {u"asset_code"_s, draft.code.trimmed()},
        {u"name"_s, draft.name.trimmed()},
        {u"category"_s, draft.category.trimmed()},
        {u"purchase_amount"_s, recordMoneyOrNull(draft.amount)},
        {u"purchased_on"_s, json::dayText(draft.purchasedOn)},
        {u"brand"_s, json::trimmedOrNull(draft.brand)},
        {u"model"_s, json::trimmedOrNull(draft.model)},
        {u"serial_number"_s, json::trimmedOrNull(draft.serialNumber)},
        {u"warranty_end"_s, draft.warrantyEnd ? QJsonValue(json::dayText(*draft.warrantyEnd))
                                              : QJsonValue(QJsonValue::Null)},
    };
}

} // namespace velmora::company_record_rules
