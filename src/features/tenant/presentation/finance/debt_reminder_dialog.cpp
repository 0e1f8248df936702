/*
 * Shows what a round of debt reminders would do and sends it once the user confirms. The preview
 * sets the text and decides whether sending is possible; the future then carries the number of
 * queued reminders, or no value if the modal ends without sending. While a request runs the form
 * is locked, and a failure unlocks it with a message so that the user can try again.
 */
#include "features/tenant/presentation/finance/debt_reminder_dialog.h"

#include "core/async/guarded.h"
#include "core/widgets/app_button.h"
#include "core/widgets/text_button.h"
#include "features/tenant/domain/finance_rules.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/token_label.h"

#include <QDateTime>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// The key is given once and kept for the life of the form, so a second try after a failure sends
// the same key as the first. The preview is only read here and not stored.
DebtReminderForm::DebtReminderForm(SupportToolsRepository repository,
                                   const DebtReminderPreviewModel& preview, QString idempotencyKey,
                                   QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_key(std::move(idempotencyKey))
{
    setObjectName(u"debtReminderForm"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_text = new TokenLabel(debtReminderPreviewText(preview), TokenLabel::Role::Secondary, 14,
                            QFont::Normal, this);
    m_text->setObjectName(u"debtReminderText"_s);
    m_text->setWordWrap(true);
    column->addWidget(m_text);
    m_error = new TenantErrorText(std::nullopt, this);
    m_error->setObjectName(u"debtReminderError"_s);
    column->addWidget(m_error);

    m_cancel = new TextButton(u"Vazgeç"_s, TextButton::Tone::Muted);
    m_cancel->setObjectName(u"cancelDebtReminder"_s);
    connect(m_cancel, &TextButton::clicked, this, [this] { AppModal::dismiss(m_cancel); });
    // Without recipients the button has no action, which leaves it disabled.
    m_send = new AppButton(u"Bildirimleri gönder"_s,
                           preview.recipientCount > 0 ? AppButton::Action([this] { send(); })
                                                      : AppButton::Action(),
                           u"send"_s);
    m_send->setObjectName(u"sendDebtReminders"_s);
}

// Besides guarding against a second request, the lock keeps the modal open until the answer is in;
// otherwise the opener could miss the count of reminders already queued.
void DebtReminderForm::setSending(bool sending)
{
    m_send->setLoading(sending);
    m_cancel->setEnabled(!sending);
    AppModal::setDismissible(this, !sending);
}

void DebtReminderForm::send()
{
    // The button's loading state, set just below, marks a request under way.
    if (m_send->isLoading())
        return;
    setSending(true);
    m_error->clear();
    whenDone(
        m_repository.sendReminders(m_key), this,
        [this](const DebtReminderResultModel& result) {
            // A count of 0 is still a result, distinct from the empty optional of a modal ended
            // without sending.
            AppModal::close(m_send, result.queuedCount);
        },
        [this](std::exception_ptr error) {
            // The form stays open after a failure, so it must be unlocked or it could be neither
            // resent nor left.
            m_error->setMessage(tenantApiMessage(error));
            setSending(false);
        });
}

QFuture<std::optional<int>> showDebtReminderDialog(QWidget* context,
                                                   SupportToolsRepository repository,
                                                   const DebtReminderPreviewModel& preview)
{
    // The key is made from the current time as the dialog opens, not at each press of send.
    auto* form = new DebtReminderForm(std::move(repository), preview,
                                      debtReminderKey(QDateTime::currentDateTime()));
    return AppModal::show<int>(context, {.icon = u"notifications_active"_s,
                                         .title = u"Borç hatırlatması önizlemesi"_s,
                                         .subtitle = {},
                                         .body = form,
                                         .actions = {form->cancelButton(), form->sendButton()},
                                         .maxWidth = 560,
                                         .closeButton = false});
}

} // namespace velmora

#include "moc_debt_reminder_dialog.cpp"
