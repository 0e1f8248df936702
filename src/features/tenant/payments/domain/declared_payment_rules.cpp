/*
 * Holds the decisions behind the list and review of declared payments, apart from any widget. A
 * chosen filter passes through two steps: paymentListFilter builds the query, and keptForFilter
 * then narrows the returned payments where the query cannot express the choice. The other
 * functions derive the offered actions, tones and Turkish texts from a payment. They keep no
 * state, so the same input gives the same result.
 */
#include "features/tenant/payments/domain/declared_payment_rules.h"

#include "shared/forms/input_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Puts the count after the label: "Onaylananlar" with 4 gives "Onaylananlar (4)".
QString counted(const QString& label, int count)
{
    return label + u" (" + QString::number(count) + u')';
}

bool waits(const PaymentReviewModel& payment)
{
    return payment.needsReview() || payment.awaitsReceipt();
}

// Treats a blank text like a missing one, so callers have a single case to check. A text that
// passes is returned as it was, not trimmed.
std::optional<QString> nonBlank(const std::optional<QString>& text)
{
    if (!text || InputRules::isBlank(*text))
        return std::nullopt;
    return text;
}

} // namespace

QList<DeclaredPaymentFilterChip>
declaredPaymentFilterChips(const PaymentDeclarationSummaryModel& summary)
{
    QList<DeclaredPaymentFilterChip> chips{
        {DeclaredPaymentFilter::All, u"Tümü"_s},
        {DeclaredPaymentFilter::Pending, counted(u"Bekleyenler"_s, summary.pendingCount)}};
    // This chip appears only when there is something to decide, so the list has four or five chips
    // and code must not rely on a chip's position.
    if (summary.pendingEditRequestCount > 0)
        chips.append({DeclaredPaymentFilter::EditRequests,
                      counted(u"Düzenleme Talepleri"_s, summary.pendingEditRequestCount)});
    chips.append(
        {DeclaredPaymentFilter::Approved, counted(u"Onaylananlar"_s, summary.approvedCount)});
    chips.append(
        {DeclaredPaymentFilter::Rejected, counted(u"Reddedilenler"_s, summary.rejectedCount)});
    return chips;
}

// Translates the filter into query fields. EditRequests sets neither pendingOnly nor a status and
// so asks for the same payments as All; keptForFilter has to run on the answer.
PaymentListFilter paymentListFilter(DeclaredPaymentFilter filter, const QString& search)
{
    PaymentListFilter query;
    query.pendingOnly = filter == DeclaredPaymentFilter::Pending;
    query.search = search;
    if (filter == DeclaredPaymentFilter::Approved)
        query.status = u"APPROVED"_s;
    else if (filter == DeclaredPaymentFilter::Rejected)
        query.status = u"REJECTED"_s;
    return query;
}

QList<PaymentReviewModel> keptForFilter(DeclaredPaymentFilter filter,
                                        QList<PaymentReviewModel> payments)
{
    // Only this filter is applied locally. The list was taken by value, so removing entries leaves
    // the caller's own list unchanged.
    if (filter == DeclaredPaymentFilter::EditRequests)
        payments.removeIf([](const PaymentReviewModel& p) { return !p.hasPendingEditRequest; });
    return payments;
}

QString declaredPaymentsEmptyMessage(DeclaredPaymentFilter filter)
{
    return filter == DeclaredPaymentFilter::Pending
               ? u"İnceleme bekleyen yeni bir ödeme bildirimi bulunmuyor."_s
               : u"Seçili filtreye uygun ödeme bildirimi kaydı yok."_s;
}

// While busy, the three decisions are withheld so that a second one cannot start, but viewing the
// receipt stays possible. A payment waiting without a receipt can be rejected but not approved.
PaymentReviewOffer paymentReviewOffer(const PaymentReviewModel& payment, bool busy)
{
    PaymentReviewOffer offer;
    offer.viewReceipt = payment.hasReceipt;
    offer.approve = !busy && waits(payment) && payment.hasReceipt;
    offer.reject = !busy && waits(payment);
    // Depends on the request object and not on the payment's status, so an edit of an already
    // approved payment can still be decided.
    offer.decideEditRequest = !busy && payment.pendingEditRequest.has_value();
    return offer;
}

bool showsEditRequestWarning(const PaymentReviewModel& payment)
{
    return payment.hasPendingEditRequest && payment.pendingEditRequest.has_value();
}

StatusTone paymentStatusTone(QStringView status)
{
    if (status == u"PENDING_REVIEW")
        return StatusTone::warning;
    if (status == u"APPROVED")
        return StatusTone::positive;
    if (status == u"REJECTED")
        return StatusTone::danger;
    // PENDING_RECEIPT ends here too, together with statuses this code does not know.
    return StatusTone::neutral;
}

std::optional<EditDecisionChip> latestEditDecisionChip(const PaymentReviewModel& payment)
{
    // A request still open takes precedence over an earlier decision, so the warning and this chip
    // are not shown together.
    if (showsEditRequestWarning(payment) || !payment.latestEditRequest)
        return std::nullopt;
    if (payment.latestEditRequest->isApproved())
        return EditDecisionChip{u"Düzenleme: Kabul Edildi"_s, StatusTone::positive};
    if (payment.latestEditRequest->isRejected())
        return EditDecisionChip{u"Düzenleme: Reddedildi"_s, StatusTone::danger};
    return std::nullopt;
}

QString receiptButtonLabel(const PaymentReviewModel& payment)
{
    // No receipt and one receipt share the singular label; three give "Medyalar (3)". The size is
    // narrowed to int for counted.
    return payment.receipts.size() <= 1 ? u"Dekont"_s
                                        : counted(u"Medyalar"_s, int(payment.receipts.size()));
}

QString payerText(const PaymentReviewModel& payment)
{
    const auto first = nonBlank(payment.payerFirstName);
    const auto last = nonBlank(payment.payerLastName);
    if (!first && !last)
        return u"Sakin Adı Soyadı: "_s + payment.submittedBy;
    // At least one name is present here. The dash marks the missing one, so a lone first name
    // still shows that the last name was not given.
    return u"Sakin Adı: "_s + first.value_or(u"—"_s) + u" · Soyadı: " + last.value_or(u"—"_s);
}

QString archivedPayerText(const PaymentVersionArchiveModel& version)
{
    // Blank names count as missing, so a version with only blank names shows the submitter
    // instead.
    if (!nonBlank(version.payerFirstName) && !nonBlank(version.payerLastName))
        return u"Sakin: "_s + version.submittedBy;
    return u"Sakin Adı Soyadı: "_s + version.payerFirstName.value_or(QString()) + u' '
           + version.payerLastName.value_or(QString());
}

QString editRequestRefusalReason(const QString& typed)
{
    // Trimming comes first so the reason is returned without outer spaces; a blank entry gets the
    // standard sentence, so the result is not empty.
    const QString reason = typed.trimmed();
    return InputRules::isBlank(reason) ? u"Yönetim tarafından reddedildi."_s : reason;
}

QString versionTitle(int versionNumber)
{
    return u"Sürüm #"_s + QString::number(versionNumber);
}

} // namespace velmora
