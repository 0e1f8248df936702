#pragma once

#include <optional>
#include <QFuture>
#include <QWidget>

namespace velmora {

class AppTextField;
class FormSubmission;

// The question before a request is rejected: the reason residents will read. "Reddi onayla"
// closes with the trimmed reason, and only with one.
class RejectRequestForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RejectRequestForm)

public:
    static constexpr QStringView kReasonRequired =
        u"Talep reddedilirken ret gerekçesi yazılmalıdır";

    explicit RejectRequestForm(const QString& initialReason, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    AppTextField* reasonField() const { return m_reason; }

private:
    AppTextField* m_reason;
    FormSubmission* m_submission;
};

// Opens the question over `context` with `initialReason`; the reason, or none when cancelled.
QFuture<std::optional<QString>> showRejectRequestDialog(QWidget* context,
                                                        const QString& initialReason);

} // namespace velmora
