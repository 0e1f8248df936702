/*
 * Turns a filled-in company record form into at most one repository call. The record kind picks a
 * branch, which gathers widget texts and chosen values, in most cases into a draft from
 * company_record_rules, and passes the resulting call to closingWith. Several widgets are shared
 * between kinds under one member name, so a branch here and the method that builds the fields for
 * that kind must agree on what a member holds.
 */
#include "features/tenant/office_expenses/domain/company_record_drafts.h"
#include "features/tenant/office_expenses/domain/company_record_fields.h"
#include "features/tenant/office_expenses/presentation/company_record_dialog.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"

using namespace Qt::StringLiterals;

namespace velmora {

// An empty optional means no repository call was made, because a check failed or the kind matched
// no branch. The fields for m_input.kind have to be built before this runs, since the branches
// read their widgets directly.
std::optional<QFuture<QVariant>> CompanyRecordForm::request()
{
    // Comes first so that no draft is built from input that failed validation.
    if (!validateShown())
        return std::nullopt;
    // Tested only when a payment applies, so a future date left in m_paymentDate does not block a
    // record that has no payment.
    if (paymentApplies() && company_record_rules::paymentIsInFuture(m_paymentDate, m_today)) {
        m_submission->showError(company_record_rules::kPaymentInFuture.toString());
        return std::nullopt;
    }
    // Shared by the Bill and Expense branches. The Payment branch sends the date and method alone,
    // as recording a payment already implies that it was paid.
    const company_record_rules::PaymentChoice payment{
        .paid = m_paid, .paidOn = m_paymentDate, .method = m_paymentMethod};
    CompanyOperationsRepository& repository = m_input.repository;
    // Two forms of the same answer: saved takes no argument, while savedRecord takes one result of
    // any type and ignores it. Both give true, so the contents of a newly created record are not
    // passed on from here. Which one fits depends on the repository call it is paired with.
    const auto saved = [] { return true; };
    const auto savedRecord = [](const auto&) { return true; };
    switch (m_input.kind) {
    case CompanyRecordKind::Office: {
        // Rent, deposit and payment day go in as typed text, which leaves their conversion to
        // officeDraft. The draft is built ahead of the branch below so that create and update
        // treat the input alike.
        const OfficeDraft office =
            company_record_rules::officeDraft({.name = m_name->text(),
                                               .addressLine = m_address->text(),
                                               .district = m_district->text(),
                                               .city = m_city->text(),
                                               .headquarters = m_headquarters,
                                               .rented = m_rented,
                                               .monthlyRent = m_rent->text(),
                                               .landlord = m_landlord->text(),
                                               .deposit = m_deposit->text(),
                                               .paymentDay = m_rentDay->text()});
        // An office in the input means editing, and the existing record goes along with the draft.
        // Without one, a new office is created from the draft alone.
        if (m_input.office)
            return closingWith(repository.updateOffice(*m_input.office, office), saved);
        return closingWith(repository.createOffice(office), savedRecord);
    }
    case CompanyRecordKind::Subscription:
        return closingWith(repository.createSubscription(company_record_rules::subscriptionDraft(
                               {.type = m_subscriptionType,
                                .name = m_name->text(),
                                .provider = m_provider,
                                .officeId = m_office,
                                .contractNumber = m_contractNumber->text(),
                                .installationNumber = m_installationNumber->text(),
                                .meterNumber = m_meterNumber->text(),
                                .startsOn = m_mainDate})),
                           savedRecord);
    case CompanyRecordKind::Bill:
        // Year and month fall back to those of m_today when their picker holds no value. With
        // m_today at 14 March 2025 and both pickers empty, the bill is for year 2025, month 3.
        // They fall back separately, so month 1 with no year gives January 2025.
        return closingWith(repository.createBill(
                               m_input.subscription ? m_input.subscription->id : QString(),
                               company_record_rules::billDraft(
                                   {.year = m_yearPicker->value<int>().value_or(m_today.year()),
                                    .month = m_monthPicker->value<int>().value_or(m_today.month()),
                                    .invoiceDate = m_mainDate,
                                    .dueDate = m_secondDate,
                                    .net = m_net->text(),
                                    .tax = m_tax->text(),
                                    .total = m_total->text(),
                                    .consumption = m_consumption->text(),
                                    .unit = m_unit->text(),
                                    .payment = payment})),
                           saved);
    case CompanyRecordKind::Expense: {
        const ExpenseDraft expense =
            company_record_rules::expenseDraft({.officeId = m_office,
                                                .category = m_category,
                                                .customCategory = m_customCategory->text(),
                                                .title = m_name->text(),
                                                .counterparty = m_counterparty->text(),
                                                .expenseDate = m_mainDate,
                                                .net = m_net->text(),
                                                .tax = m_tax->text(),
                                                .total = m_total->text(),
                                                .payment = payment,
                                                .invoiceNumber = m_invoiceNumber->text(),
                                                .ettn = m_ettn->text(),
                                                .notes = m_notes->text()});
        // As with offices, a present expense selects the update path and an absent one creates a
        // record.
        if (m_input.expense)
            return closingWith(repository.updateExpense(*m_input.expense, expense), saved);
        return closingWith(repository.createExpense(expense), savedRecord);
    }
    case CompanyRecordKind::Payment:
        return closingWith(
            repository.payExpense(m_input.expense ? m_input.expense->id : QString(),
                                  {.paidOn = m_paymentDate, .method = m_paymentMethod}),
            saved);
    case CompanyRecordKind::Vehicle:
        // The plate comes from m_name. The interval is already a number in m_interval, while the
        // kilometre figures are passed as text.
        return closingWith(repository.createVehicle(company_record_rules::vehicleDraft(
                               {.officeId = m_office,
                                .employeeId = m_employee,
                                .plate = m_name->text(),
                                .brand = m_brand->text(),
                                .model = m_model->text(),
                                .fuelType = m_fuelType->text(),
                                .modelYear = m_modelYear->text(),
                                .vin = m_vin->text(),
                                .nextOilChange = m_nextOilKm->text(),
                                .interval = m_interval,
                                .currentKilometre = m_currentKm->text()})),
                           savedRecord);
    case CompanyRecordKind::Fuel:
        // For fuel, m_net holds the litres and m_tax the unit price, matching addFuelFields(). A
        // picked day becomes the start of that day in local time, so 5 May normally gives 5 May
        // 00:00; without a pick, m_opened is used as it stands. The vehicle's stored reading
        // travels beside the typed one.
        return closingWith(
            repository.createFuel(
                m_input.vehicle ? m_input.vehicle->id : QString(),
                company_record_rules::fuelDraft(
                    {.purchasedAt = m_mainPicked ? m_mainDate.startOfDay() : m_opened,
                     .station = m_station->text(),
                     .fuelType = m_fuelType->text(),
                     .litres = m_net->text(),
                     .unitPrice = m_tax->text(),
                     .total = m_total->text(),
                     .kilometre = m_currentKm->text(),
                     .vehicleKilometre = vehicleKilometre()})),
            saved);
    case CompanyRecordKind::Maintenance:
        // Here m_net is the parts cost, m_tax the labour cost, m_counterparty the vendor and
        // m_secondDate the next service date.
        return closingWith(
            repository.createMaintenance(
                m_input.vehicle ? m_input.vehicle->id : QString(),
                company_record_rules::maintenanceDraft({.kind = m_maintenanceKind,
                                                        .customKind = m_customCategory->text(),
                                                        .servicedOn = m_mainDate,
                                                        .vendor = m_counterparty->text(),
                                                        .description = m_description->text(),
                                                        .parts = m_net->text(),
                                                        .labour = m_tax->text(),
                                                        .kilometre = m_currentKm->text(),
                                                        .nextKilometre = m_nextOilKm->text(),
                                                        .nextDate = m_secondDate})),
            saved);
    case CompanyRecordKind::Vendor:
        // Vendors borrow the vehicle inputs: m_brand is the category, m_model the contact,
        // m_modelYear the tax number and m_vin the tax office. Changing one of these in
        // addVendorFields() without changing this mapping would put a value under the wrong
        // heading.
        return closingWith(repository.createVendor(company_record_rules::vendorDraft(
                               {.name = m_name->text(),
                                .category = m_brand->text(),
                                .contact = m_model->text(),
                                .taxNumber = m_modelYear->text(),
                                .taxOffice = m_vin->text(),
                                .email = m_email->text(),
                                .phone = m_phone->text(),
                                .address = m_description->text()})),
                           savedRecord);
    case CompanyRecordKind::VendorContract:
        // The contract fields include no start date, so the start is m_today. The payment day
        // comes from m_modelYear.
        return closingWith(
            repository.createVendorContract(company_record_rules::vendorContractDraft(
                {.vendorId = m_input.vendor ? m_input.vendor->id : QString(),
                 .officeId = m_office,
                 .employeeId = m_employee,
                 .title = m_name->text(),
                 .serviceType = m_description->text(),
                 .fee = m_net->text(),
                 .paymentDay = m_modelYear->text(),
                 .startsOn = m_today,
                 .endsOn = m_endDate})),
            saved);
    case CompanyRecordKind::Asset:
        // The purchase date is m_today because addAssetFields() offers no input for it; the date
        // field there is for the warranty end. The asset code is in m_station and the category in
        // m_description.
        return closingWith(repository.createAsset(
                               company_record_rules::assetDraft({.officeId = m_office,
                                                                 .employeeId = m_employee,
                                                                 .code = m_station->text(),
                                                                 .name = m_name->text(),
                                                                 .category = m_description->text(),
                                                                 .amount = m_net->text(),
                                                                 .purchasedOn = m_today,
                                                                 .brand = m_brand->text(),
                                                                 .model = m_model->text(),
                                                                 .serialNumber = m_vin->text(),
                                                                 .warrantyEnd = m_endDate})),
                           savedRecord);
    }
    // The switch has no default, which lets compilers warn about an enumerator without a case. A
    // value outside the listed kinds ends here with nothing sent.
    return std::nullopt;
}

} // namespace velmora
