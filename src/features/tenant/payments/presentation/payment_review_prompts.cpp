/*
 * Asks the reviewer to confirm a decision on a payment and returns the answer as a future. Each
 * prompt builds a text body and a coloured decision button, ties them together through a
 * `FormSubmission` footer and shows them in a modal. The two confirmations share `confirm` and
 * yield a bool; the refusal builds its own body with a text field and yields an optional string.
 * Carrying out the decision is left to the caller.
 */
#include "features/tenant/payments/presentation/payment_review_prompts.h"

#include "features/tenant/payments/data/payment_review_model.h"
#include "features/tenant/payments/presentation/review_pieces.h"
#include "shared/format/date_formats.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label_spec.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

using review_pieces::Decision;
using review_pieces::decisionButton;

// Opens each prompt as "<name> (<unit>) sakinine ait ". The trailing space is needed because
// callers append the rest of the sentence directly.
QString resident(const PaymentReviewModel& payment)
{
    return payment.submittedBy + u" (" + payment.unitLabel + u") sakinine ait ";
}

// The footer of a question, "Vazgeç" and its decision, over `body`. The question sends nothing
// itself: the opener decides once it has the answer.
FormSubmission* decision(QWidget* body, ActionButton* decide,
                         std::function<FormSubmission::Request()> answer)
{
    // The button's object name is read here, so it has to be set before this call; a name given
    // afterwards would not reach `submitName`.
    return new FormSubmission(body,
                              {.submitButton = decide,
                               .cancelName = u"cancelPrompt"_s,
                               .submitName = decide->objectName()},
                              std::move(answer));
}

// A yes-or-no question: true only on its confirming button.
QFuture<bool> confirm(QWidget* context, const QString& icon, const QString& title,
                      const QString& text, ActionButton* yes)
{
    TokenLabel* body = makeTokenLabel(text, {.role = TokenLabel::Role::Secondary,
                                             .size = 14,
                                             .weight = QFont::Normal,
                                             .wrap = true,
                                             .name = u"promptText"_s});
    FormSubmission* footer = decision(body, yes, [] { return FormSubmission::answer(true); });
    // A modal closed without an answer gives an empty optional, which becomes false. Callers
    // therefore cannot tell cancelling from a refusal, and neither counts as consent.
    return AppModal::show<bool>(context, {.icon = icon,
                                          .title = title,
                                          .subtitle = {},
                                          .body = body,
                                          .actions = footer->actions(),
                                          .maxWidth = 560,
                                          .closeButton = false})
        .then([](std::optional<bool> answer) { return answer.value_or(false); });
}

// Names the button before returning it, in time for `decision` to read the name.
ActionButton* greenButton(const QString& label, const QString& name)
{
    ActionButton* button = decisionButton(label, u"check"_s, Decision::Green);
    button->setObjectName(name);
    return button;
}

} // namespace

QFuture<bool> confirmPaymentApproval(QWidget* context, const PaymentReviewModel& payment)
{
    return confirm(context, u"task_alt"_s, u"Ödemeyi Onayla"_s,
                   resident(payment) + payment.amount.toDisplayText()
                       + u" tutarındaki ödemeyi onaylamak istiyor musunuz?\n\nOnaylanan ödeme "
                         u"açık borçlara mahsup edilecek, borç bakiyesi düşecek ve sakine "
                         u"bildirim iletilecektir.",
                   greenButton(u"Onayla ve Borçtan Düş"_s, u"confirmApproval"_s));
}

// Sets the old and new values side by side: the amount in the first bullet comes from the payment
// as it stands, the amount and date in the second from the request.
QFuture<bool> confirmEditRequestAcceptance(QWidget* context, const PaymentReviewModel& payment,
                                           const PaymentEditRequestModel& request)
{
    return confirm(
        context, u"fact_check"_s, u"Düzenleme Talebini Kabul Et"_s,
        resident(payment)
            + u"ödeme bildirimi düzenleme talebini kabul etmek istiyor musunuz?\n\n"
              u"• Mevcut ödeme bildirimi ("
            + payment.amount.toDisplayText()
            + u") ve eski medyaları tam kopya olarak arşivlenecektir.\n• Kayıt, yeni bilgiler ("
            + request.proposedAmount.toDisplayText() + u" · "
            + formatDayTime(request.proposedPaidAt)
            + u") ve yeni medyalarla güncellenecektir.\n• Talep durumu \"Kabul Edildi\" olarak "
              u"kaydedilecektir.",
        greenButton(u"Kabul Et"_s, u"confirmEditAcceptance"_s));
}

// The result has three cases. An empty optional means the prompt was closed and nothing should be
// refused; an empty string means refused without an explanation; other text is the explanation.
// Callers must test for the optional itself, not for an empty string.
QFuture<std::optional<QString>> askEditRequestRefusal(QWidget* context,
                                                      const PaymentReviewModel& payment)
{
    auto* body = new QWidget();
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(makeTokenLabel(resident(payment)
                                         + u"düzenleme talebini reddetmek üzeresiniz. Eski "
                                           u"ödeme bildirimi değişmeden kalacak ve talep "
                                           u"\"Reddedildi\" olarak kaydedilecektir.",
                                     {.role = TokenLabel::Role::Secondary,
                                      .size = 14,
                                      .weight = QFont::Normal,
                                      .wrap = true,
                                      .name = u"promptText"_s}));
    auto* explanation =
        makeFormField({.name = u"refusalExplanation"_s,
                       .config = {.label = u"Red açıklaması (opsiyonel)"_s, .maxLines = 2}},
                      body);
    column->addWidget(explanation);

    ActionButton* refuse = decisionButton(u"Reddet"_s, u"close"_s, Decision::Red);
    refuse->setObjectName(u"confirmEditRefusal"_s);
    // The text is read when the button is pressed, not when the prompt is built. The captured
    // field is created with `body` as its parent, so it is there as long as the body is. Trimming
    // turns an explanation of only spaces into the empty string, the same as leaving the field
    // blank.
    FormSubmission* footer = decision(body, refuse, [explanation] {
        return FormSubmission::answer(explanation->text().trimmed());
    });
    // The optional is passed on as it is, unlike in `confirm`, because flattening it would merge a
    // cancelled prompt with a refusal that has no explanation.
    return AppModal::show<QString>(context, {.icon = u"edit_off"_s,
                                             .title = u"Düzenleme Talebini Reddet"_s,
                                             .subtitle = {},
                                             .body = body,
                                             .actions = footer->actions(),
                                             .maxWidth = 560,
                                             .closeButton = false});
}

} // namespace velmora
