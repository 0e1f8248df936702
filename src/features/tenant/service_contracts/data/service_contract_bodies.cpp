/*
 * Turns the drafts of the contract dialogs into the JSON bodies the repository posts. The
 * functions keep no state and do not reject a draft: they trim texts, write days and amounts in
 * their wire form and send blank optional texts as null. Required texts are sent even when blank,
 * so checking them is up to the caller.
 */
#include "features/tenant/service_contracts/data/service_contract_bodies.h"

#include "core/json/json_reader.h"
#include "features/tenant/service_contracts/domain/service_contract_labels.h"
#include "shared/forms/input_rules.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace velmora::service_contract_bodies {

namespace {

// Tests for blank after normalizing, so an input that normalizes to nothing is sent as null and
// not as "".
QJsonValue contractEmailOrNull(const QString& text)
{
    const QString email = InputRules::normalizeEmail(text);
    return email.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(email);
}

} // namespace

// The service type is a separate argument because the draft does not carry one; it becomes the
// single entry of the services array, together with the draft's period fee.
QJsonObject createBody(const ContractDraft& draft, const QString& serviceType)
{
    QJsonObject body{
        {u"client_name"_s, draft.clientName.trimmed()},
        {u"location_name"_s, draft.locationName.trimmed()},
        {u"address"_s, json::trimmedOrNull(draft.address)},
        {u"start_date"_s, json::dayText(draft.startDate)},
        {u"billing_day"_s, draft.billingDay},
        {u"billing_cycle"_s, draft.billingCycle},
        {u"services"_s, QJsonArray{QJsonObject{{u"service_type"_s, serviceType},
                                               {u"period_fee"_s, draft.periodFee.toWireText()}}}}};
    // A first name of blanks alone counts as not typed. The key is then absent, not null, and the
    // other contact fields of the draft are not sent.
    if (!draft.firstName.trimmed().isEmpty()) {
        // A phone that cannot be read as a number yields no value and is sent as null, as a blank
        // one is.
        const std::optional<QString> phone = InputRules::phoneToE164(draft.phone);
        body.insert(u"primary_contact"_s,
                    QJsonObject{{u"first_name"_s, draft.firstName.trimmed()},
                                {u"last_name"_s, json::trimmedOrNull(draft.lastName)},
                                {u"title"_s, json::trimmedOrNull(draft.title)},
                                {u"phone_e164"_s, phone ? QJsonValue(*phone) : QJsonValue()},
                                {u"email"_s, contractEmailOrNull(draft.email)},
                                {u"is_primary"_s, true}});
    }
    return body;
}

// Carries no title or phone, since ContactDraft has neither. Unlike the first contact in
// createBody(), the primary flag is the user's choice.
QJsonObject contactBody(const ContactDraft& contact)
{
    return {{u"first_name"_s, contact.firstName.trimmed()},
            {u"last_name"_s, json::trimmedOrNull(contact.lastName)},
            {u"email"_s, contractEmailOrNull(contact.email)},
            {u"is_primary"_s, contact.primary}};
}

// A period overrides the draft's own year and month: 15.03.2025 to 14.04.2025 is booked under year
// 2025, month 3, whatever the two fields hold.
QJsonObject receivableBody(const ReceivableDraft& draft)
{
    const int year = draft.period ? draft.period->start.year() : draft.year;
    const int month = draft.period ? draft.period->start.month() : draft.month;
    // Trimmed before the test below, so a description of blanks alone also gets the default text,
    // made from the same year and month that are sent.
    const QString description = draft.description.trimmed();
    QJsonObject body{
        {u"year"_s, year},
        {u"month"_s, month},
        {u"amount"_s, draft.amount.toWireText()},
        {u"due_date"_s, json::dayText(draft.dueDate)},
        {u"description"_s, description.isEmpty()
                               ? service_contract_labels::defaultDescription(year, month)
                               : description}};
    // The period keys are sent as a pair or not at all; a plain monthly receivable has neither.
    if (draft.period) {
        body.insert(u"period_start"_s, json::dayText(draft.period->start));
        body.insert(u"period_end"_s, json::dayText(draft.period->end));
    }
    return body;
}

// Without a receivable the key is still sent, as null: the payment then belongs to the contract
// but to no single receivable.
QJsonObject paymentBody(const ContractPaymentDraft& payment)
{
    return {{u"receivable_id"_s,
             payment.receivableId ? QJsonValue(*payment.receivableId) : QJsonValue()},
            {u"amount"_s, payment.amount.toWireText()},
            {u"paid_on"_s, json::dayText(payment.paidOn)},
            {u"method"_s, payment.method},
            {u"reference_no"_s, json::trimmedOrNull(payment.referenceNo)},
            {u"note"_s, json::trimmedOrNull(payment.note)}};
}

// The employee id and service type go out exactly as given; only the note is trimmed.
QJsonObject staffBody(const StaffAssignmentDraft& staff)
{
    return {{u"employee_id"_s, staff.employeeId},
            {u"service_type"_s, staff.serviceType},
            {u"starts_on"_s, json::dayText(staff.startsOn)},
            {u"note"_s, json::trimmedOrNull(staff.note)}};
}

} // namespace velmora::service_contract_bodies
