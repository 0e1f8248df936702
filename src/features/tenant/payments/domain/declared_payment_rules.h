#pragma once

#include "features/tenant/payments/data/payment_declaration_summary_model.h"
#include "features/tenant/payments/data/payment_review_inputs.h"
#include "features/tenant/payments/data/payment_review_model.h"
#include "shared/format/status_tone.h"

#include <optional>
#include <QList>
#include <QString>

// The rules of the declared-payment review: which payments a filter asks for and keeps, what
// the review offers for a payment, and the texts its cards are made of.
namespace velmora {

enum class DeclaredPaymentFilter { All, Pending, EditRequests, Approved, Rejected };

// One filter chip of the review with its label and count.
struct DeclaredPaymentFilterChip {
    DeclaredPaymentFilter filter = DeclaredPaymentFilter::All;
    QString label;

    bool operator==(const DeclaredPaymentFilterChip&) const = default;
};

// The chips in their order: "Tümü", "Bekleyenler (n)", "Düzenleme Talepleri (n)" only while
// edit requests are pending, "Onaylananlar (n)" and "Reddedilenler (n)".
QList<DeclaredPaymentFilterChip>
declaredPaymentFilterChips(const PaymentDeclarationSummaryModel& summary);

// What a load asks the service for: pending only for "Bekleyenler", the status for the approved
// and the rejected, the search as typed (the repository trims it and leaves a blank one out).
PaymentListFilter paymentListFilter(DeclaredPaymentFilter filter, const QString& search);
// What the review lists of an answer: the edit-request filter keeps only the payments with a
// pending edit request (of the at most 100 the service sent), the others keep everything.
QList<PaymentReviewModel> keptForFilter(DeclaredPaymentFilter filter,
                                        QList<PaymentReviewModel> payments);

// The empty state's message for a filter.
QString declaredPaymentsEmptyMessage(DeclaredPaymentFilter filter);

// What the review offers for one payment while it is `busy` (a decision on it is running) or
// not. An approval needs a payment that waits (for review or for its receipt) and has a
// receipt; a rejection only one that waits; a decision on an edit request needs the request.
// None of the three while busy, so one payment never has two decisions running.
struct PaymentReviewOffer {
    bool viewReceipt = false;
    bool approve = false;
    bool reject = false;
    bool decideEditRequest = false;

    bool operator==(const PaymentReviewOffer&) const = default;
};
PaymentReviewOffer paymentReviewOffer(const PaymentReviewModel& payment, bool busy);

// Whether the card shows the edit-request warning: the flag set and the request present.
bool showsEditRequestWarning(const PaymentReviewModel& payment);

// A payment status's pill: waiting for review is a warning, approved good news, rejected
// alarming, everything else neutral.
StatusTone paymentStatusTone(QStringView status);

// The chip of the latest decided edit request, shown when no request is pending: "Düzenleme:
// Kabul Edildi" or "Düzenleme: Reddedildi"; none otherwise.
struct EditDecisionChip {
    QString label;
    StatusTone tone = StatusTone::neutral;

    bool operator==(const EditDecisionChip&) const = default;
};
std::optional<EditDecisionChip> latestEditDecisionChip(const PaymentReviewModel& payment);

// "Dekont" for at most one receipt, else "Medyalar (n)".
QString receiptButtonLabel(const PaymentReviewModel& payment);

// The payer on a card: "Sakin Adı Soyadı: " and the submitter when neither name is given, else
// "Sakin Adı: <first> · Soyadı: <last>" with "—" for a missing (or blank) part.
QString payerText(const PaymentReviewModel& payment);
// The payer of an archived version: "Sakin Adı Soyadı: <first> <last>" when either name holds a
// non-blank text, else "Sakin: " and who submitted it.
QString archivedPayerText(const PaymentVersionArchiveModel& version);

// The reason a refused edit request is sent with: the typed explanation trimmed, or the
// management's standard sentence when nothing was typed.
QString editRequestRefusalReason(const QString& typed);

// "Sürüm #2"
QString versionTitle(int versionNumber);

} // namespace velmora
