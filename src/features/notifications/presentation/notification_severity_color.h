#pragma once

#include "features/notifications/data/notification_severity.h"

#include <QColor>

class QWidget;

namespace velmora {

// The colour of an inbox entry's severity: info blue, success green, warning orange, critical the
// theme's accent.
QColor notificationSeverityColor(const QWidget* context, NotificationSeverity severity);

} // namespace velmora
