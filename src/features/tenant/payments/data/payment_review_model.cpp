/*
 * Reads a declared payment, with its receipts, edit requests and archived versions, from one JSON
 * object and answers questions about its status and the submitter's role. The same current time is
 * handed down to the nested edit requests and versions, so all dates filled in during one reading
 * agree. Status and role stay as received and are interpreted when asked, which lets values
 * unknown to this code pass through unchanged.
 */
#include "features/tenant/payments/data/payment_review_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"
#include "shared/format/wire_labels.h"

#include <array>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Maps the service's role values to display texts. RESIDENT has the same label that roleDisplay
// gives when no role was sent, so the two should be changed together.
constexpr std::array kPaymentReviewModelRoleLabels{
    WireLabel{u"TENANT", u"Kiracı"},
    WireLabel{u"OWNER", u"Ev Sahibi"},
    WireLabel{u"OWNER_OCCUPIED", u"Ev Sahibi · Oturan"},
    WireLabel{u"MANAGEMENT", u"Yönetim"},
    WireLabel{u"RESIDENT", u"Sakin"},
};

// Reads a nested edit request that may be missing. Without an object under the key the result is
// empty, rather than a request with blank fields, so callers can use has_value to tell whether
// there is one.
std::optional<PaymentEditRequestModel> optionalEditRequest(const QJsonObject& json, QStringView key,
                                                           const QDateTime& now)
{
    const auto object = json::optionalObject(json, key);
    if (!object)
        return std::nullopt;
    return PaymentEditRequestModel::fromJson(*object, now);
}

} // namespace

// Built from the two narrower checks, so an approved, rejected or unknown status is not pending. A
// new waiting state has to be added here and in the waits helper of declared_payment_rules.cpp,
// which makes the same test.
bool PaymentReviewModel::isPending() const
{
    return needsReview() || awaitsReceipt();
}

bool PaymentReviewModel::awaitsReceipt() const
{
    return status == u"PENDING_RECEIPT";
}

bool PaymentReviewModel::needsReview() const
{
    return status == u"PENDING_REVIEW";
}

bool PaymentReviewModel::isRejected() const
{
    return status == u"REJECTED";
}

QString PaymentReviewModel::roleDisplay() const
{
    if (!submitterRole)
        return u"Sakin"_s;
    // The dereference relies on the early return above for a missing role.
    return wire_labels::labelOrValue(kPaymentReviewModelRoleLabels, *submitterRole);
}

PaymentReviewModel PaymentReviewModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    PaymentReviewModel payment;
    payment.id = json::requireString(json, u"id");
    payment.tenantId = json::optionalString(json, u"tenant_id");
    payment.propertyId = json::optionalString(json, u"property_id");
    payment.unitId = json::requireString(json, u"unit_id");
    payment.unitNumber = json::optionalString(json, u"unit_number");
    payment.blockName = json::optionalString(json, u"block_name");
    payment.unitLabel = json::requireString(json, u"unit_label");
    payment.propertyName = json::requireString(json, u"property_name");
    payment.amount = json::money(json, u"amount");
    // A missing payment date is filled with the time of reading, so it cannot be told apart later
    // from a payment really made at that moment.
    payment.paidAt = instant_rules::localOr(json, u"paid_at", now);
    payment.method = json::requireString(json, u"method");
    payment.status = json::requireString(json, u"status");
    payment.bankReference = json::optionalString(json, u"bank_reference");
    payment.payerFirstName = json::optionalString(json, u"payer_first_name");
    payment.payerLastName = json::optionalString(json, u"payer_last_name");
    payment.submittedBy = json::requireString(json, u"submitted_by");
    payment.submitterUserId = json::optionalString(json, u"submitter_user_id");
    payment.personId = json::optionalString(json, u"person_id");
    payment.submitterRole = json::optionalString(json, u"submitter_role");
    payment.submitterEmail = json::optionalString(json, u"submitter_email");
    payment.submitterPhone = json::optionalString(json, u"submitter_phone");
    payment.hasReceipt = json::boolOr(json, u"has_receipt", false);
    payment.receiptFilename = json::optionalString(json, u"receipt_filename");
    payment.receiptContentType = json::optionalString(json, u"receipt_content_type");
    // Kept optional, unlike PaymentMediaModel::sizeBytes, so an unknown size stays distinct from
    // 0.
    payment.receiptSizeBytes = json::optionalInt(json, u"receipt_size_bytes");
    payment.receipts = json::listOf<PaymentMediaModel>(json::arrayOrEmpty(json, u"receipts"));
    payment.rejectionReason = json::optionalString(json, u"rejection_reason");
    payment.reviewedByName = json::optionalString(json, u"reviewed_by_name");
    payment.reviewedAt = instant_rules::optionalLocal(json, u"reviewed_at");
    payment.unitBalance = json::money(json, u"unit_balance");
    payment.unitOverdueAmount = json::money(json, u"unit_overdue_amount");
    payment.relatedChargeSummary = json::optionalString(json, u"related_charge_summary");
    payment.settledAmount = json::money(json, u"settled_amount");
    payment.advanceAmount = json::money(json, u"advance_amount");
    payment.hasPendingEditRequest = json::boolOr(json, u"has_pending_edit_request", false);
    // The flag above and this object are read independently, so one can be present without the
    // other; showsEditRequestWarning therefore asks for both.
    payment.pendingEditRequest = optionalEditRequest(json, u"pending_edit_request", now);
    payment.latestEditRequest = optionalEditRequest(json, u"latest_edit_request", now);
    // Each archived version has dates of its own that may be missing, hence the current time as an
    // extra argument.
    payment.archivedVersions = json::listOf<PaymentVersionArchiveModel>(
        json::arrayOrEmpty(json, u"archived_versions"), now);
    payment.createdAt = instant_rules::localOr(json, u"created_at", now);
    return payment;
}

} // namespace velmora
