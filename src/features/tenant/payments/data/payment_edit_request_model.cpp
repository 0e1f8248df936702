/*
 * Reads a request to change a declared payment from JSON and answers simple questions about it.
 * The status stays the service's own text, and the approval checks compare against it on demand,
 * so there is no second copy of the state to keep in step. The caller supplies the current time,
 * which stands in for missing dates.
 */
#include "features/tenant/payments/data/payment_edit_request_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

#include <QStringList>

namespace velmora {

// The match is exact and case-sensitive. A status that is neither APPROVED nor REJECTED makes both
// checks false, so "not approved" must not be read as "rejected".
bool PaymentEditRequestModel::isApproved() const
{
    return status == u"APPROVED";
}

bool PaymentEditRequestModel::isRejected() const
{
    return status == u"REJECTED";
}

QString PaymentEditRequestModel::proposedFullName() const
{
    QStringList parts;
    // Looping over pointers avoids copying the two optionals and fixes the order, first name
    // before last.
    for (const auto* name : {&proposedPayerFirstName, &proposedPayerLastName}) {
        // An absent name becomes an empty string here and is dropped like a blank one, so " Ada "
        // with no last name gives "Ada" without a trailing space.
        const QString trimmed = name->value_or(QString()).trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts.join(u' ');
}

PaymentEditRequestModel PaymentEditRequestModel::fromJson(const QJsonObject& json,
                                                          const QDateTime& now)
{
    PaymentEditRequestModel request;
    request.id = json::requireString(json, u"id");
    request.paymentId = json::requireString(json, u"payment_id");
    request.tenantId = json::requireString(json, u"tenant_id");
    request.requestedByUserId = json::optionalString(json, u"requested_by_user_id");
    request.proposedUnitId = json::requireString(json, u"proposed_unit_id");
    request.proposedUnitLabel = json::optionalString(json, u"proposed_unit_label");
    request.proposedAmount = json::money(json, u"proposed_amount");
    request.proposedPaidAt = instant_rules::localOr(json, u"proposed_paid_at", now);
    request.proposedBankReference = json::optionalString(json, u"proposed_bank_reference");
    request.proposedPayerFirstName = json::optionalString(json, u"proposed_payer_first_name");
    request.proposedPayerLastName = json::optionalString(json, u"proposed_payer_last_name");
    request.note = json::optionalString(json, u"note");
    request.status = json::requireString(json, u"status");
    request.reviewedById = json::optionalString(json, u"reviewed_by_id");
    request.reviewedByName = json::optionalString(json, u"reviewed_by_name");
    request.reviewedAt = instant_rules::optionalLocal(json, u"reviewed_at");
    request.rejectionReason = json::optionalString(json, u"rejection_reason");
    request.media = json::listOf<PaymentMediaModel>(json::arrayOrEmpty(json, u"media"));
    request.createdAt = instant_rules::localOr(json, u"created_at", now);
    return request;
}

} // namespace velmora
