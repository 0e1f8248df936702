#pragma once

#include <optional>
#include <QFuture>
#include <QWidget>

namespace velmora {

class ActionButton;
class AppTextField;
class FormSubmission;
class TextButton;
struct PaymentReviewModel;

// The rejection form: why the payment is refused, a reason the resident will read. "Reddet"
// checks the reason only when pressed: a blank one shows "Lütfen bir red gerekçesi giriniz."
// under the field and keeps the dialog open; otherwise it closes with the trimmed reason.
class RejectPaymentForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RejectPaymentForm)

public:
    static constexpr QStringView kReasonRequired = u"Lütfen bir red gerekçesi giriniz.";

    explicit RejectPaymentForm(QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    TextButton* cancelButton() const;
    ActionButton* rejectButton() const { return m_reject; }
    AppTextField* reasonField() const { return m_reason; }
    void submit();

private:
    AppTextField* m_reason;
    ActionButton* m_reject;
    FormSubmission* m_submission;
};

// Opens "Ödeme Bildirimini Reddet" for `payment`; the trimmed reason, or nothing when the dialog
// was left.
QFuture<std::optional<QString>> showRejectPaymentDialog(QWidget* context,
                                                        const PaymentReviewModel& payment);

} // namespace velmora
