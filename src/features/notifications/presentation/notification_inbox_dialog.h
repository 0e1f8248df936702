#pragma once

#include "features/notifications/data/app_notification.h"

#include <QFuture>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace velmora {

class ActionButton;
class NotificationController;
class NotificationInboxMessage;
class NotificationTile;
class ProgressSpinner;
class PushNotificationService;
class TextButton;

// The inbox dialog's body, which follows the inbox controller: a progress indicator while it
// loads, a panel after a failure or for an empty inbox, else the entries, newest first, with a
// button for older ones while there are more. It also makes the header's controls: "Tümünü okundu
// yap" (while anything is unread), the preferences and a refresh.
//
// Opening an entry marks it read (a request only when it is unread), then closes the dialog and
// hands the entry's action key to the notification service; a failed mark keeps the dialog open
// and dispatches nothing.
class NotificationInboxView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationInboxView)

public:
    static constexpr int kMaxWidth = 620;
    static constexpr int kMaxHeight = 720;
    static constexpr int kTileSpacing = 8;

    NotificationInboxView(NotificationController& controller,
                          PushNotificationService& notifications, QWidget* parent = nullptr);

    // The controls the dialog shows at the end of its header, owned by the dialog once it opens.
    QList<QWidget*> headerActions() const;

private:
    void showState();
    void showEntries();
    void open(const AppNotification& entry);
    void markAllRead();
    void loadMore();
    void openPreferences();

    QPointer<NotificationController> m_controller;
    PushNotificationService& m_notifications;
    TextButton* m_markAll;
    ActionButton* m_preferences;
    ActionButton* m_refresh;
    ProgressSpinner* m_spinner;
    NotificationInboxMessage* m_failed;
    NotificationInboxMessage* m_empty;
    QWidget* m_list;
    TextButton* m_more;
    // The tiles shown, in inbox order. They are kept across changes of the inbox, so neither
    // the scroll position nor the focus is lost when a page is appended or entries are read.
    QList<NotificationTile*> m_tiles;
    bool m_opening = false;
};

// Opens the inbox over `context`'s window. The future ends when the dialog has closed.
QFuture<void> showNotificationInbox(QWidget* context, NotificationController& controller,
                                    PushNotificationService& notifications);

} // namespace velmora
