#pragma once

#include "features/tenant/record_centre/data/debt_reminder_preview_model.h"
#include "features/tenant/record_centre/data/support_tools_repository.h"

#include <optional>
#include <QDateTime>
#include <QFuture>
#include <QWidget>

namespace velmora {

class AppButton;
class FormSubmission;
class TextButton;
class TokenLabel;

// The body of "Borç hatırlatması önizlemesi": who the reminder reaches, and the send. The form
// makes one idempotency key when it opens and sends it with every attempt, so pressing
// "Bildirimleri gönder" again after a failure cannot queue the reminder twice. The send goes
// through FormSubmission: while it runs the dialog cannot be dismissed; a failure stays in the
// dialog with its message.
class DebtReminderForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DebtReminderForm)

public:
    DebtReminderForm(SupportToolsRepository repository, const DebtReminderPreviewModel& preview,
                     QString idempotencyKey, QWidget* parent = nullptr);

    const QString& idempotencyKey() const { return m_key; }
    FormSubmission* submission() const { return m_submission; }
    TextButton* cancelButton() const;
    AppButton* sendButton() const;
    void send();

private:
    SupportToolsRepository m_repository;
    QString m_key;
    TokenLabel* m_text;
    FormSubmission* m_submission;
};

// Opens the preview over `context`; the number of users a reminder was queued for once it was
// sent, nothing when the dialog was left without sending. "Bildirimleri gönder" is disabled when
// nobody would be notified. The send's idempotency key is made from `now`.
QFuture<std::optional<int>> showDebtReminderDialog(QWidget* context,
                                                   SupportToolsRepository repository,
                                                   const DebtReminderPreviewModel& preview,
                                                   const QDateTime& now);

} // namespace velmora
