/*
 * Turns a declared payment into the Turkish texts, chips and button state of its tile. The
 * functions keep no state. The chip, the frame and the button go by the pending flag, while the
 * summary and the rejected line go by the request records, so a flag without its record still
 * blocks editing but gives no summary.
 */
#include "features/resident/portal/domain/resident_payment_rules.h"

#include "features/tenant/dues/domain/dues_labels.h"
#include "features/tenant/payments/domain/declared_payment_rules.h"
#include "shared/format/date_formats.h"

using namespace Qt::StringLiterals;

namespace velmora::resident_payment_rules {

PaymentChip statusChip(const QString& status)
{
    return {paymentStatusLabel(status), paymentStatusTone(status)};
}

bool hasAmberFrame(const ResidentPaymentModel& payment)
{
    return payment.hasPendingEditRequest;
}

// The order decides: a pending flag hides an older outcome. A latest request that is neither
// approved nor rejected gives no chip when the flag is unset.
std::optional<PaymentChip> editChip(const ResidentPaymentModel& payment)
{
    if (payment.hasPendingEditRequest)
        return PaymentChip{u"Düzenleme Talebi İncelemede"_s, StatusTone::warning};
    if (payment.latestEditRequest && payment.latestEditRequest->isApproved())
        return PaymentChip{u"Düzenleme: Kabul Edildi"_s, StatusTone::positive};
    if (payment.latestEditRequest && payment.latestEditRequest->isRejected())
        return PaymentChip{u"Düzenleme: Reddedildi"_s, StatusTone::danger};
    return std::nullopt;
}

EditButton editButton(const ResidentPaymentModel& payment)
{
    if (payment.hasPendingEditRequest)
        return {u"Düzenleme İncelemede"_s, false};
    return {u"Düzenle"_s, true};
}

// facts() asks this too, so the answer and the list cannot disagree about the reference line.
bool hasReferenceFact(const ResidentPaymentModel& payment)
{
    return payment.bankReference && !payment.bankReference->trimmed().isEmpty();
}

QStringList facts(const ResidentPaymentModel& payment)
{
    QStringList lines{
        u"Sakin Adı Soyadı: "_s + payment.displayName(),
        u"Bölüm: "_s + payment.unitLabel,
        u"Ödeme Tarihi/Saati: "_s + formatDayTime(std::optional<QDateTime>(payment.paidAt)),
        u"Bildirim Oluşturulma: "_s + formatDayTime(std::optional<QDateTime>(payment.createdAt)),
    };
    // Appended last, which keeps the reference at the end of the list whenever there is one.
    // Trimming only decides whether it shows; the text stays as it came.
    if (hasReferenceFact(payment))
        lines.append(u"Referans: "_s + *payment.bankReference);
    return lines;
}

std::optional<QString> managementNote(const ResidentPaymentModel& payment)
{
    if (!payment.rejectionReason)
        return std::nullopt;
    return u"Yönetim notu: "_s + *payment.rejectionReason;
}

// Amount and payment time are present in each summary; the resident's name and the reference
// follow only when the request proposes them.
std::optional<QString> pendingEditSummary(const ResidentPaymentModel& payment)
{
    if (!payment.pendingEditRequest)
        return std::nullopt;
    const PaymentEditRequestModel& request = *payment.pendingEditRequest;
    QString summary = u"Talep Edilen: "_s + request.proposedAmount.toDisplayText()
                      + u" · Ödeme Tarihi/Saati: "
                      + formatDayTime(std::optional<QDateTime>(request.proposedPaidAt));
    const QString name = request.proposedFullName();
    if (!name.isEmpty())
        summary += u" · Sakin: " + name;
    if (request.proposedBankReference)
        summary += u" · Ref: " + *request.proposedBankReference;
    return summary;
}

std::optional<QString> rejectedEditLine(const ResidentPaymentModel& payment)
{
    // A pending record wins over an earlier rejection, so the tile does not show both the open
    // request and the old refusal.
    if (payment.pendingEditRequest || !payment.latestEditRequest
        || !payment.latestEditRequest->isRejected())
        return std::nullopt;
    // A missing reason and a blank one both become empty here, and the sentence then ends with a
    // full stop instead of a colon and the reason.
    const QString reason = payment.latestEditRequest->rejectionReason.value_or(QString()).trimmed();
    return u"Son düzenleme talebiniz reddedildi"_s + (reason.isEmpty() ? u"."_s : u": "_s + reason);
}

QString archivedVersionLine(const PaymentVersionArchiveModel& version)
{
    return u"Sürüm #"_s + QString::number(version.versionNumber) + u" · "
           + version.amount.toDisplayText() + u" · Sakin: " + version.submittedBy + u" · Ödeme: "
           + formatDayTime(std::optional<QDateTime>(version.paidAt)) + u" · Oluşturulma: "
           + formatDayTime(std::optional<QDateTime>(version.originalCreatedAt));
}

QString attachedFilesText(int uploaded)
{
    return QString::number(uploaded) + u" medya dosyası yüklendi, incelemeye alındı.";
}

} // namespace velmora::resident_payment_rules
