/*
 * Reads an earlier version of a payment from JSON. The amount, payer, unit and attachments are the
 * version's own copies, so it can be shown without the current payment; paymentId ties it back to
 * that payment.
 */
#include "features/tenant/payments/data/payment_version_archive_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

PaymentVersionArchiveModel PaymentVersionArchiveModel::fromJson(const QJsonObject& json,
                                                                const QDateTime& now)
{
    PaymentVersionArchiveModel version;
    version.id = json::requireString(json, u"id");
    version.paymentId = json::requireString(json, u"payment_id");
    version.editRequestId = json::optionalString(json, u"edit_request_id");
    // A missing number becomes 1, the same as the member's default, so versionTitle then shows
    // "Sürüm #1".
    version.versionNumber = json::intOr(json, u"version_number", 1, json::kVersionRange);
    version.unitId = json::requireString(json, u"unit_id");
    version.unitLabel = json::requireString(json, u"unit_label");
    version.amount = json::money(json, u"amount");
    version.paidAt = instant_rules::localOr(json, u"paid_at", now);
    version.bankReference = json::optionalString(json, u"bank_reference");
    version.payerFirstName = json::optionalString(json, u"payer_first_name");
    version.payerLastName = json::optionalString(json, u"payer_last_name");
    version.submittedBy = json::requireString(json, u"submitted_by");
    // Both this date and the archiving date fall back to the same current time. When neither is
    // sent they come out equal, so their order says nothing in that case.
    version.originalCreatedAt = instant_rules::localOr(json, u"original_created_at", now);
    version.archivedAt = instant_rules::localOr(json, u"archived_at", now);
    version.media = json::listOf<PaymentMediaModel>(json::arrayOrEmpty(json, u"media"));
    return version;
}

} // namespace velmora
