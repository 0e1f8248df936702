/*
 * Asks for confirmation before debt reminders are sent and reports how many were queued.
 * showDebtReminderDialog derives the key from the given time, builds the form around the preview
 * and hands the form and its buttons to the modal. Pressing send runs the form's request through
 * FormSubmission, and the queued count becomes the dialog's result.
 */
#include "features/tenant/finance/presentation/debt_reminder_dialog.h"

#include "features/tenant/finance/domain/finance_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/token_label.h"

#include <QDateTime>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// The repository and key are moved into members because the request callback uses them through
// this, long after the constructor has returned.
DebtReminderForm::DebtReminderForm(SupportToolsRepository repository,
                                   const DebtReminderPreviewModel& preview, QString idempotencyKey,
                                   QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_key(std::move(idempotencyKey))
{
    setObjectName(u"debtReminderForm"_s);
    // Created before the layout, which takes its error line. Its buttons are not placed here: the
    // dialog shows them as the modal's actions.
    m_submission =
        new FormSubmission(this,
                           {.submitText = u"Bildirimleri gönder"_s,
                            .submitIcon = u"send"_s,
                            .cancelName = u"cancelDebtReminder"_s,
                            .submitName = u"sendDebtReminders"_s,
                            .errorName = u"debtReminderError"_s},
                           [this]() -> FormSubmission::Request {
                               // Runs at each attempt and reads the stored key, so a retry sends
                               // the same one. The inner function reduces the reply to its queued
                               // count, the int that the dialog is opened with in
                               // AppModal::show<int>.
                               return closingWith(m_repository.sendReminders(m_key),
                                                  [](const DebtReminderResultModel& result) {
                                                      return result.queuedCount;
                                                  });
                           });
    // Without recipients there is nobody to send to.
    m_submission->setReady(preview.recipientCount > 0);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_text = new TokenLabel(debtReminderPreviewText(preview), TokenLabel::Role::Secondary, 14,
                            QFont::Normal, this);
    m_text->setObjectName(u"debtReminderText"_s);
    m_text->setWordWrap(true);
    column->addWidget(m_text);
    column->addWidget(m_submission->errorLine());
}

TextButton* DebtReminderForm::cancelButton() const
{
    return m_submission->cancelButton();
}

AppButton* DebtReminderForm::sendButton() const
{
    return m_submission->appButton();
}

void DebtReminderForm::send()
{
    // Takes the same FormSubmission that supplies the send button, so a send started from code
    // follows the same request.
    m_submission->submit();
}

QFuture<std::optional<int>> showDebtReminderDialog(QWidget* context,
                                                   SupportToolsRepository repository,
                                                   const DebtReminderPreviewModel& preview,
                                                   const QDateTime& now)
{
    // The key is made once per dialog: a time 1000 ms after the epoch gives "remind-1000", and a
    // dialog opened at another millisecond gets another key. The form must exist before the call
    // below, which reads the actions from it.
    auto* form = new DebtReminderForm(std::move(repository), preview, debtReminderKey(now));
    return AppModal::show<int>(context, {.icon = u"notifications_active"_s,
                                         .title = u"Borç hatırlatması önizlemesi"_s,
                                         .subtitle = {},
                                         .body = form,
                                         .actions = form->submission()->actions(),
                                         .maxWidth = 560,
                                         .closeButton = false});
}

} // namespace velmora

#include "moc_debt_reminder_dialog.cpp"
