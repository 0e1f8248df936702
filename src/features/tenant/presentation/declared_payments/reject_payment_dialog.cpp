/*
 * Asks for the reason why a declared payment is rejected and returns it to the opener. Nothing is
 * sent from here: the future carries the trimmed reason once it passes the validator, or no value
 * if the modal ends without one, and acting on it is left to the caller. The form makes both
 * buttons and the modal shows them as its actions.
 */
#include "features/tenant/presentation/declared_payments/reject_payment_dialog.h"

#include "core/widgets/text_button.h"
#include "features/tenant/data/payment_review_model.h"
#include "features/tenant/presentation/declared_payments/review_button.h"
#include "features/tenant/presentation/declared_payments/review_colors.h"
#include "features/tenant/presentation/declared_payments/review_pieces.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

RejectPaymentForm::RejectPaymentForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"rejectPaymentForm"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(review_pieces::line(
        u"Lütfen apartman sakinine iletilecek red gerekçesini belirtin. Bu gerekçe sakinin "
        u"paneline ve bildirimlerine gönderilecektir."_s,
        TokenLabel::Role::Secondary, 14, QFont::Normal, u"rejectionNote"_s, this));
    m_reason = new AppTextField({.label = u"Red gerekçesi (zorunlu)"_s,
                                 .maxLines = 3,
                                 .validator = [](const QString& text) -> std::optional<QString> {
                                     // Blank text counts as missing: "   " trims to nothing and
                                     // gets the message. An empty optional means the text is
                                     // accepted.
                                     if (text.trimmed().isEmpty())
                                         return kReasonRequired.toString();
                                     return std::nullopt;
                                 }},
                                this);
    m_reason->setObjectName(u"rejectionReasonField"_s);
    column->addWidget(m_reason);

    // Neither button gets a parent or a place in the column, since showRejectPaymentDialog()
    // passes them to the modal.
    m_cancel = new TextButton(u"Vazgeç"_s, TextButton::Tone::Muted);
    m_cancel->setObjectName(u"cancelRejection"_s);
    connect(m_cancel, &TextButton::clicked, this, [this] { AppModal::dismiss(m_cancel); });
    m_reject = new ReviewButton(u"Reddet"_s, u"block"_s,
                                {QColor(review_colors::kRed), QColor(review_colors::kWhite)});
    m_reject->setObjectName(u"confirmRejection"_s);
    connect(m_reject, &ReviewButton::clicked, this, &RejectPaymentForm::submit);
}

void RejectPaymentForm::submit()
{
    // A returned message means the reason is missing, and the modal then stays open.
    if (m_reason->validate())
        return;
    // Trimmed just as the validator trims, so " wrong amount " arrives as "wrong amount" and the
    // result cannot be empty.
    AppModal::close(m_reject, m_reason->text().trimmed());
}

QFuture<std::optional<QString>> showRejectPaymentDialog(QWidget* context,
                                                        const PaymentReviewModel& payment)
{
    auto* form = new RejectPaymentForm();
    // The payment is read only to compose the subtitle with its sender, unit and amount. The form
    // keeps no reference to it, so it need not outlive this call.
    return AppModal::show<QString>(
        context, {.icon = u"block"_s,
                  .title = u"Ödeme Bildirimini Reddet"_s,
                  .subtitle = payment.submittedBy + u" (" + payment.unitLabel + u") sakinine ait "
                              + payment.amount.toDisplayText()
                              + u" tutarındaki bildirimi reddetmek üzeresiniz.",
                  .body = form,
                  .actions = {form->cancelButton(), form->rejectButton()},
                  .maxWidth = 520,
                  .closeButton = false});
}

} // namespace velmora

#include "moc_reject_payment_dialog.cpp"
