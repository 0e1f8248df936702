#pragma once

#include "core/time/timer_factory.h"

#include <functional>
#include <optional>
#include <QObject>
#include <QString>

namespace velmora {

class PushNotificationService;

// A shell's ear for notification actions: every dispatched action key, and once, after the
// shell's first frame, the pending action of a notification opened before the shell existed.
// Destroying it (with its shell) stops both.
class NotificationActionListener final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationActionListener)

public:
    using Handler = std::function<void(const std::optional<QString>& key)>;

    NotificationActionListener(PushNotificationService& notifications, TimerFactory& timers,
                               Handler handler, QObject* parent);

private:
    Handler m_handler;
    TimerHandle m_takePending;
};

} // namespace velmora
