/*
 * Turns a payment record into the model and picks the name to show for it. The record's nested
 * receipts, edit requests and earlier versions are read by their own models, and one `now` is
 * passed to those that hold times, so fallback times within a payment agree. The name is worked
 * out at each call from the stored optional texts, which are kept as they came.
 */
#include "features/resident/portal/data/resident_payment_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora {

QString ResidentPaymentModel::displayName() const
{
    QStringList parts;
    // The loop takes pointers to avoid copying the optionals, and its order puts the first name in
    // front. With " Ada " and a blank last name the result is "Ada", with no stray space from the
    // join.
    for (const auto* name : {&payerFirstName, &payerLastName}) {
        const QString trimmed = name->value_or(QString()).trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    if (!parts.isEmpty())
        return parts.join(u' ');
    // The submitter counts only when both names are blank; a single name is enough to keep it out.
    const QString submitter = submittedBy.value_or(QString()).trimmed();
    return submitter.isEmpty() ? u"—"_s : submitter;
}

ResidentPaymentModel ResidentPaymentModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    ResidentPaymentModel payment;
    payment.id = json::requireString(json, u"id");
    payment.unitId = json::requireString(json, u"unit_id");
    payment.unitLabel = json::requireString(json, u"unit_label");
    payment.amount = json::money(json, u"amount");
    payment.paidAt = instant_rules::localOr(json, u"paid_at", now);
    json::requireString(json, u"method"); // required of the record, shown nowhere
    payment.status = json::requireString(json, u"status");
    payment.bankReference = json::optionalString(json, u"bank_reference");
    payment.payerFirstName = json::optionalString(json, u"payer_first_name");
    payment.payerLastName = json::optionalString(json, u"payer_last_name");
    payment.submittedBy = json::optionalString(json, u"submitted_by");
    payment.rejectionReason = json::optionalString(json, u"rejection_reason");
    json::optionalBool(json, u"has_receipt"); // the receipts say it; only its type is checked
    payment.receipts = json::listOf<PaymentMediaModel>(json::arrayOrEmpty(json, u"receipts"));
    payment.hasPendingEditRequest = json::boolOr(json, u"has_pending_edit_request", false);
    // The flag above and this object are read independently, so the flag can be true while
    // `pendingEditRequest` is empty; check the optional before using it.
    if (const auto pending = json::optionalObject(json, u"pending_edit_request"))
        payment.pendingEditRequest = PaymentEditRequestModel::fromJson(*pending, now);
    if (const auto latest = json::optionalObject(json, u"latest_edit_request"))
        payment.latestEditRequest = PaymentEditRequestModel::fromJson(*latest, now);
    payment.archivedVersions = json::listOf<PaymentVersionArchiveModel>(
        json::arrayOrEmpty(json, u"archived_versions"), now);
    payment.createdAt = instant_rules::localOr(json, u"created_at", now);
    return payment;
}

} // namespace velmora
