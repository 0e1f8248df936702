#pragma once

#include "shared/widgets/keyboard_focus.h"

#include <optional>
#include <QAbstractButton>

namespace velmora {

class ApiClient;
class NotificationController;
class PushNotificationService;
class TimerFactory;

// The bell at the end of the workspace's title bar: an empty bell, or a ringing one with a badge
// of the unread count ("99+" above 99). It owns the inbox controller, so the inbox is loaded and
// polled while a workspace shows it. Pressing it refreshes the inbox and opens it.
class NotificationBell final : public KeyboardFocusRing<QAbstractButton> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationBell)

public:
    static constexpr int kSize = 42;
    static constexpr QStringView kTooltip = u"Bildirimler";

    NotificationBell(ApiClient& client, PushNotificationService& notifications,
                     TimerFactory& timers, QWidget* parent = nullptr);
    ~NotificationBell() override;

    NotificationController& controller() const { return *m_controller; }
    // The badge's text, none while nothing is unread.
    static std::optional<QString> badgeText(int unreadCount);
    // What screen readers announce: "3 okunmamış bildirim", or "Bildirimler".
    static QString accessibleLabel(int unreadCount);
    // The badge shown now.
    std::optional<QString> badge() const;
    QString iconName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showCount();
    void openInbox();

    PushNotificationService& m_notifications;
    NotificationController* m_controller;
    bool m_inboxOpen = false;
};

} // namespace velmora
