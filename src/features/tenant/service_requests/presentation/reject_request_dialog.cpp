/*
 * Asks for the reason of a rejection in a small modal and hands it back through a future. The
 * submit callback checks the field, then either shows an error or answers with the text. Nothing
 * is sent to the service from here; that is left to the caller, who gets the reason.
 */
#include "features/tenant/service_requests/presentation/reject_request_dialog.h"

#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

RejectRequestForm::RejectRequestForm(const QString& initialReason, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"rejectRequestForm"_s);
    // The submission comes before the field because its error line is laid out above it. The
    // callback captures `this` and reads `m_reason` only when it runs, so the field may be created
    // further down.
    m_submission = new FormSubmission(this,
                                      {.submitText = u"Reddi onayla"_s,
                                       .submitIcon = u"cancel"_s,
                                       .submitName = u"confirmRejectButton"_s},
                                      [this]() -> FormSubmission::Request {
                                          const QString reason = m_reason->text().trimmed();
                                          // The text is already trimmed here, so three spaces
                                          // count as no reason. Returning no request leaves the
                                          // question open with the error showing.
                                          if (InputRules::isBlank(reason)) {
                                              m_submission->showError(kReasonRequired.toString());
                                              return std::nullopt;
                                          }
                                          return FormSubmission::answer(reason);
                                      });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(m_submission->errorLine());
    m_reason = makeFormField({.name = u"rejectReasonField"_s,
                              .config = {.label = u"Ret gerekçesi"_s,
                                         .hint = u"Talebin neden reddedildiğini açıklayın"_s,
                                         .maxLines = 3},
                              .text = initialReason},
                             this);
    column->addWidget(m_reason);
}

QFuture<std::optional<QString>> showRejectRequestDialog(QWidget* context,
                                                        const QString& initialReason)
{
    // The form has to exist before the modal is described, because the footer buttons come from
    // its submission. It has no parent here and is handed over as the modal's body.
    auto* form = new RejectRequestForm(initialReason);
    return AppModal::show<QString>(
        context, {.icon = u"cancel"_s,
                  .title = u"İşlemi reddet"_s,
                  .subtitle = u"Bu talebi reddetmek istediğinize emin misiniz? Sakin ret "
                              u"gerekçesini portalda görecektir."_s,
                  .body = form,
                  .actions = form->submission()->actions(),
                  .maxWidth = 520});
}

} // namespace velmora

#include "moc_reject_request_dialog.cpp"
