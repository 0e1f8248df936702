/*
 * Collects the reason for refusing a payment and hands it back as the dialog's answer. The form
 * builds its field and red button first, then a FormSubmission that ties that button to a callback
 * reading the field. The opener makes the form, passes the submission's actions to the modal
 * beside it and returns the modal's future. Nothing here changes the payment itself.
 */
#include "features/tenant/payments/presentation/reject_payment_dialog.h"

#include "features/tenant/payments/data/payment_review_model.h"
#include "features/tenant/payments/presentation/review_pieces.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label_spec.h"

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
    column->addWidget(makeTokenLabel(
        u"Lütfen apartman sakinine iletilecek red gerekçesini belirtin. Bu gerekçe sakinin "
        u"paneline ve bildirimlerine gönderilecektir."_s,
        {.role = TokenLabel::Role::Secondary,
         .size = 14,
         .weight = QFont::Normal,
         .wrap = true,
         .name = u"rejectionNote"_s},
        this));
    // The validator sits on the field, but the submission callback below runs it through
    // validate(), so a refused attempt and its error text come from one rule.
    m_reason =
        makeFormField({.name = u"rejectionReasonField"_s,
                       .config = {.label = u"Red gerekçesi (zorunlu)"_s,
                                  .maxLines = 3,
                                  .validator = [](const QString& text) -> std::optional<QString> {
                                      if (InputRules::isBlank(text))
                                          return kReasonRequired.toString();
                                      return std::nullopt;
                                  }}},
                      this);
    column->addWidget(m_reason);

    // The button is made without an action or a parent and is not added to this column. It goes to
    // FormSubmission as the submit button and reaches the dialog through actions(). It must exist
    // before m_submission is built.
    m_reject = review_pieces::decisionButton(u"Reddet"_s, u"block"_s, review_pieces::Decision::Red);
    // The form sends nothing itself: the opener rejects the payment with the reason.
    m_submission = new FormSubmission(this,
                                      {.submitButton = m_reject,
                                       .cancelName = u"cancelRejection"_s,
                                       .submitName = u"confirmRejection"_s},
                                      [this]() -> FormSubmission::Request {
                                          if (m_reason->validate())
                                              return std::nullopt;
                                          // The text is trimmed only here, on its way out, so the
                                          // field keeps what was typed.
                                          return FormSubmission::answer(m_reason->text().trimmed());
                                      });
}

TextButton* RejectPaymentForm::cancelButton() const
{
    return m_submission->cancelButton();
}

// Takes the same route as the submission's own button, so the reason is still validated before an
// answer is given.
void RejectPaymentForm::submit()
{
    m_submission->submit();
}

// The payment is read only while the subtitle is put together, and the form keeps no reference to
// it. The result is the modal's own future.
QFuture<std::optional<QString>> showRejectPaymentDialog(QWidget* context,
                                                        const PaymentReviewModel& payment)
{
    auto* form = new RejectPaymentForm();
    return AppModal::show<QString>(
        context, {.icon = u"block"_s,
                  .title = u"Ödeme Bildirimini Reddet"_s,
                  .subtitle = payment.submittedBy + u" (" + payment.unitLabel + u") sakinine ait "
                              + payment.amount.toDisplayText()
                              + u" tutarındaki bildirimi reddetmek üzeresiniz.",
                  .body = form,
                  .actions = form->submission()->actions(),
                  .maxWidth = 520,
                  .closeButton = false});
}

} // namespace velmora

#include "moc_reject_payment_dialog.cpp"
