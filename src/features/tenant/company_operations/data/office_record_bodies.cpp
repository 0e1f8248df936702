/*
 * Builds the JSON request bodies for office records from the drafts a caller hands in. Small
 * helpers turn an optional value, amount or day into its JSON form or an explicit null, and one
 * writes the payment keys that bills and expenses share. The office and expense bodies are laid
 * over a raw record, so keys they do not name survive; the others start from an empty object.
 * Nothing here validates a draft: values are trimmed, formatted and sent as they stand.
 */
#include "features/tenant/company_operations/data/office_record_bodies.h"

#include "core/json/json_reader.h"

using namespace Qt::StringLiterals;

namespace velmora::company_operations_bodies {

namespace {

// None becomes an explicit null, so the key stays in the body. A present value goes as it is: 2020
// stays the number 2020, and an empty text stays an empty text.
template <typename T> QJsonValue recordOrNull(const std::optional<T>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// An amount travels as a JSON string, not as a number. Money needs this overload of its own
// because recordOrNull hands its value straight to QJsonValue.
QJsonValue recordMoneyOrNull(const std::optional<Money>& amount)
{
    return amount ? QJsonValue(amount->toWireText()) : QJsonValue(QJsonValue::Null);
}

// Only an unset day becomes null here; a set one is formatted without a check that it is valid.
QJsonValue recordDayOrNull(const std::optional<QDate>& day)
{
    return day ? QJsonValue(json::dayText(*day)) : QJsonValue(QJsonValue::Null);
}

// A quantity with three fraction digits and a point: 40 → "40.000", 42,5 → "42.500".
QString recordThreeDecimals(Money amount)
{
    // The appended zero leaves the value unchanged only because the wire text ends in two fraction
    // digits: "38.75" becomes "38.750". The third digit is therefore always 0.
    return amount.toWireText() + u'0';
}

// All three keys are written in both cases. An expense laid over a paid record and now pending
// thus has its old day and method overwritten with null, even if the draft still holds them.
void recordPaymentKeys(QJsonObject& body, const RecordPayment& payment)
{
    body.insert(u"payment_status"_s, payment.paid ? u"PAID"_s : u"PENDING"_s);
    body.insert(u"paid_on"_s, payment.paid ? QJsonValue(json::dayText(payment.paidOn))
                                           : QJsonValue(QJsonValue::Null));
    body.insert(u"payment_method"_s,
                payment.paid ? QJsonValue(payment.method) : QJsonValue(QJsonValue::Null));
}

} // namespace

// `raw` is taken by value, so the caller's record is not changed. Inserting replaces a key that is
// already there.
QJsonObject officeBody(const OfficeDraft& office, QJsonObject raw)
{
    raw.insert(u"name"_s, office.name.trimmed());
    raw.insert(u"address_line"_s, office.addressLine.trimmed());
    raw.insert(u"district"_s, json::trimmedOrNull(office.district));
    raw.insert(u"city"_s, office.city.trimmed());
    raw.insert(u"is_headquarters"_s, office.headquarters);
    raw.insert(u"occupancy_type"_s, office.rented ? u"RENTED"_s : u"OWNED"_s);
    // An owned office has no rent, whatever the rent's fields still hold.
    const QJsonValue none(QJsonValue::Null);
    // The nulls are inserted rather than skipped because `raw` may hold an earlier rent. An office
    // changed from rented to owned with "15000.00" in the record would otherwise send that rent
    // again.
    raw.insert(u"monthly_rent"_s, office.rented ? recordMoneyOrNull(office.monthlyRent) : none);
    raw.insert(u"landlord_name"_s, office.rented ? json::trimmedOrNull(office.landlord) : none);
    raw.insert(u"deposit_amount"_s, office.rented ? recordMoneyOrNull(office.deposit) : none);
    raw.insert(u"rent_payment_day"_s, office.rented ? recordOrNull(office.rentPaymentDay) : none);
    // Removing a key that is absent does nothing, so an empty `raw` works too.
    raw.remove(u"id"_s);
    raw.remove(u"created_at"_s);
    return raw;
}

QJsonObject subscriptionBody(const SubscriptionDraft& subscription)
{
    QJsonObject identifiers;
    // The pairs point at the draft's own texts, so none is copied to build the list. A blank
    // number is left out instead of sent as null; with all three blank, `identifiers` goes as an
    // empty object.
    for (const auto& [key, text] :
         {std::pair{u"hesap_sozlesme_no"_s, &subscription.contractNumber},
          std::pair{u"abone_tesisat_no"_s, &subscription.installationNumber},
          std::pair{u"sayac_hizmet_no"_s, &subscription.meterNumber}}) {
        if (!text->trimmed().isEmpty())
            identifiers.insert(key, text->trimmed());
    }
    return QJsonObject{
        {u"office_id"_s, recordOrNull(subscription.officeId)},
        {u"subscription_type"_s, subscription.type},
        {u"scope"_s, subscription.officeScope ? u"OFFICE"_s : u"COMPANY"_s},
        {u"name"_s, subscription.name.trimmed()},
        {u"provider_name"_s, subscription.provider.trimmed()},
        {u"identifiers"_s, identifiers},
        {u"starts_on"_s, json::dayText(subscription.startsOn)},
    };
}

QJsonObject billBody(const BillDraft& bill)
{
    // Net, tax and total go as drafted; nothing here derives one from the others.
    QJsonObject body{
        {u"period_year"_s, bill.year},
        {u"period_month"_s, bill.month},
        {u"invoice_date"_s, json::dayText(bill.invoiceDate)},
        {u"due_date"_s, json::dayText(bill.dueDate)},
        {u"net_amount"_s, recordMoneyOrNull(bill.net)},
        {u"tax_amount"_s, recordMoneyOrNull(bill.tax)},
        {u"total_amount"_s, recordMoneyOrNull(bill.total)},
        {u"consumption_amount"_s, recordOrNull(bill.consumption)},
        {u"consumption_unit"_s, json::trimmedOrNull(bill.unit)},
    };
    recordPaymentKeys(body, bill.payment);
    return body;
}

QJsonObject expenseBody(const ExpenseDraft& expense, QJsonObject raw)
{
    raw.insert(u"office_id"_s, recordOrNull(expense.officeId));
    raw.insert(u"category"_s, expense.category);
    // Null stands only for an unset custom category. One that is set but blank is trimmed to an
    // empty text and sent as such.
    raw.insert(u"custom_category"_s, expense.customCategory
                                         ? QJsonValue(expense.customCategory->trimmed())
                                         : QJsonValue(QJsonValue::Null));
    raw.insert(u"title"_s, expense.title.trimmed());
    raw.insert(u"counterparty"_s, json::trimmedOrNull(expense.counterparty));
    raw.insert(u"expense_date"_s, json::dayText(expense.expenseDate));
    raw.insert(u"net_amount"_s, recordMoneyOrNull(expense.net));
    raw.insert(u"tax_amount"_s, recordMoneyOrNull(expense.tax));
    raw.insert(u"total_amount"_s, recordMoneyOrNull(expense.total));
    recordPaymentKeys(raw, expense.payment);
    raw.insert(u"invoice_number"_s, json::trimmedOrNull(expense.invoiceNumber));
    raw.insert(u"ettn"_s, json::trimmedOrNull(expense.ettn));
    raw.insert(u"notes"_s, json::trimmedOrNull(expense.notes));
    // These keys may have come in with `raw`. Left in place, an old "office_name" could travel
    // beside the newly chosen "office_id" and contradict it.
    for (const QString& key : {u"id"_s, u"source_type"_s, u"office_name"_s, u"employee_name"_s,
                               u"vehicle_plate"_s, u"vendor_name"_s, u"created_at"_s})
        raw.remove(key);
    return raw;
}

// Carries just the day and the method; unlike recordPaymentKeys it writes no payment status.
QJsonObject expensePaymentBody(const ExpensePayment& payment)
{
    return QJsonObject{{u"paid_on"_s, json::dayText(payment.paidOn)},
                       {u"payment_method"_s, payment.method}};
}

QJsonObject vehicleBody(const VehicleDraft& vehicle)
{
    // The oil change interval is sent directly, while the due kilometre and the current kilometre
    // can be null.
    return QJsonObject{
        {u"office_id"_s, recordOrNull(vehicle.officeId)},
        {u"responsible_employee_id"_s, recordOrNull(vehicle.employeeId)},
        {u"plate"_s, vehicle.plate.trimmed()},
        {u"brand"_s, vehicle.brand.trimmed()},
        {u"model"_s, vehicle.model.trimmed()},
        {u"fuel_type"_s, json::trimmedOrNull(vehicle.fuelType)},
        {u"model_year"_s, recordOrNull(vehicle.modelYear)},
        {u"vin"_s, json::trimmedOrNull(vehicle.vin)},
        {u"oil_change_due_km"_s, recordOrNull(vehicle.oilChangeDueKm)},
        {u"oil_change_interval_km"_s, vehicle.oilChangeIntervalKm},
        // The client registers only the company's own vehicles.
        {u"ownership_type"_s, u"OWNED"_s},
        {u"current_kilometer"_s, recordOrNull(vehicle.currentKilometre)},
    };
}

QJsonObject fuelPurchaseBody(const FuelPurchaseDraft& fuel)
{
    // The purchase moment is written with milliseconds and no zone or offset, so five past nine
    // ends in "T09:05:00.000". The status is fixed to paid, with no payment day or method beside
    // it.
    return QJsonObject{
        {u"purchased_at"_s, fuel.purchasedAt.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s)},
        {u"station_name"_s, fuel.station.trimmed()},
        {u"fuel_type"_s, fuel.fuelType.trimmed()},
        {u"litres"_s, recordThreeDecimals(fuel.litres)},
        {u"unit_price"_s, recordThreeDecimals(fuel.unitPrice)},
        {u"total_amount"_s, recordMoneyOrNull(fuel.total)},
        {u"kilometer"_s, fuel.kilometre},
        {u"payment_status"_s, u"PAID"_s},
    };
}

QJsonObject maintenanceBody(const MaintenanceDraft& maintenance)
{
    // Parts and labour go as separate amounts with no total. An unset next service day or
    // kilometre is sent as null.
    return QJsonObject{
        {u"maintenance_kind"_s, maintenance.kind},
        {u"maintenance_type"_s, maintenance.type},
        {u"serviced_on"_s, json::dayText(maintenance.servicedOn)},
        {u"vendor_name"_s, json::trimmedOrNull(maintenance.vendor)},
        {u"description"_s, maintenance.description.trimmed()},
        {u"parts_amount"_s, recordMoneyOrNull(maintenance.parts)},
        {u"labor_amount"_s, recordMoneyOrNull(maintenance.labour)},
        {u"kilometer"_s, recordOrNull(maintenance.kilometre)},
        {u"next_service_km"_s, recordOrNull(maintenance.nextServiceKm)},
        {u"next_service_date"_s, recordDayOrNull(maintenance.nextServiceDate)},
        {u"payment_status"_s, u"PAID"_s},
    };
}

QJsonObject vendorBody(const VendorDraft& vendor)
{
    // The e-mail and phone are passed on untrimmed, unlike the other texts, so the caller must
    // supply them in final form and leave them unset when blank.
    return QJsonObject{
        {u"name"_s, vendor.name.trimmed()},
        {u"category"_s, json::trimmedOrNull(vendor.category)},
        {u"contact_name"_s, json::trimmedOrNull(vendor.contact)},
        {u"tax_number"_s, json::trimmedOrNull(vendor.taxNumber)},
        {u"tax_office"_s, json::trimmedOrNull(vendor.taxOffice)},
        {u"email"_s, recordOrNull(vendor.email)},
        {u"phone_e164"_s, recordOrNull(vendor.phoneE164)},
        {u"address"_s, json::trimmedOrNull(vendor.address)},
    };
}

QJsonObject vendorContractBody(const VendorContractDraft& contract)
{
    // A contract without an end day sends "ends_on" as null, whereas the start day is always
    // formatted.
    return QJsonObject{
        {u"vendor_id"_s, contract.vendorId},
        {u"office_id"_s, recordOrNull(contract.officeId)},
        {u"responsible_employee_id"_s, recordOrNull(contract.employeeId)},
        {u"title"_s, contract.title.trimmed()},
        {u"service_type"_s, contract.serviceType.trimmed()},
        {u"periodic_fee"_s, recordMoneyOrNull(contract.fee)},
        {u"payment_day"_s, recordOrNull(contract.paymentDay)},
        {u"starts_on"_s, json::dayText(contract.startsOn)},
        {u"ends_on"_s, recordDayOrNull(contract.endsOn)},
    };
}

QJsonObject fixedAssetBody(const FixedAssetDraft& asset)
{
    // A blank code, name or category goes as an empty text, since these are merely trimmed; an
    // unset warranty end goes as null.
    return QJsonObject{
        {u"office_id"_s, recordOrNull(asset.officeId)},
        {u"assigned_employee_id"_s, recordOrNull(asset.employeeId)},
        {u"asset_code"_s, asset.code.trimmed()},
        {u"name"_s, asset.name.trimmed()},
        {u"category"_s, asset.category.trimmed()},
        {u"purchase_amount"_s, recordMoneyOrNull(asset.amount)},
        {u"purchased_on"_s, json::dayText(asset.purchasedOn)},
        {u"brand"_s, json::trimmedOrNull(asset.brand)},
        {u"model"_s, json::trimmedOrNull(asset.model)},
        {u"serial_number"_s, json::trimmedOrNull(asset.serialNumber)},
        {u"warranty_end"_s, recordDayOrNull(asset.warrantyEnd)},
    };
}

} // namespace velmora::company_operations_bodies
