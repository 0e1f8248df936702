#pragma once

#include <functional>
#include <QWidget>

namespace velmora {

class AppButton;

// What the inbox shows instead of entries: an icon, a title, a message and, where something can
// be done about it, a retry button.
class NotificationInboxMessage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationInboxMessage)

public:
    // Without `onRetry` the panel has no button.
    NotificationInboxMessage(const QString& icon, const QString& title, const QString& message,
                             std::function<void()> onRetry = {}, QWidget* parent = nullptr);

    AppButton* retryButton() const { return m_retry; }

private:
    AppButton* m_retry = nullptr;
};

} // namespace velmora
