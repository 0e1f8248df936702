#pragma once

#include "features/resident/portal/data/resident_payment_model.h"
#include "features/tenant/payments/data/payment_version_archive_model.h"
#include "shared/format/status_tone.h"

#include <optional>
#include <QString>
#include <QStringList>

// What a declared payment's tile on the resident's payment page says, as pure functions of the
// payment.
namespace velmora::resident_payment_rules {

struct PaymentChip {
    QString text;
    StatusTone tone = StatusTone::neutral;

    bool operator==(const PaymentChip&) const = default;
};

// The review status as the finance centre words it.
PaymentChip statusChip(const QString& status);
// A payment whose edit request waits for the management is framed in amber.
bool hasAmberFrame(const ResidentPaymentModel& payment);
// At most one chip about edit requests: the pending flag first, then the latest request's
// outcome.
std::optional<PaymentChip> editChip(const ResidentPaymentModel& payment);

struct EditButton {
    QString text;
    bool enabled = true;

    bool operator==(const EditButton&) const = default;
};
EditButton editButton(const ResidentPaymentModel& payment);

// "Sakin Adı Soyadı: …", "Bölüm: …", the payment and declaration times, and "Referans: …" only
// for a reference that is not blank.
QStringList facts(const ResidentPaymentModel& payment);
// Whether the facts end with the bank reference (one that is not blank).
bool hasReferenceFact(const ResidentPaymentModel& payment);
// "Yönetim notu: " and the rejection reason, whatever it holds (blanks too); none without one.
std::optional<QString> managementNote(const ResidentPaymentModel& payment);

// The amber box of a pending edit request record (none without the record, whatever the flag).
inline constexpr QStringView kPendingEditNotice =
    u"Gönderdiğiniz düzenleme talebi yönetim incelemesindedir. Bu talep sonuçlanana kadar yeni bir "
    u"düzenleme talebi gönderilemez.";
std::optional<QString> pendingEditSummary(const ResidentPaymentModel& payment);
// The red line of a rejected latest edit request, when no pending record is shown instead.
std::optional<QString> rejectedEditLine(const ResidentPaymentModel& payment);
// One line per archived version: "Sürüm #1 · ₺1.200,00 · Sakin: … · Ödeme: … · Oluşturulma: …".
QString archivedVersionLine(const PaymentVersionArchiveModel& version);

// The snack after attaching receipts.
QString attachedFilesText(int uploaded);

} // namespace velmora::resident_payment_rules
