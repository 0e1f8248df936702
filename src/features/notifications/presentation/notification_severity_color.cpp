#include "features/notifications/presentation/notification_severity_color.h"

#include "shared/theme/velmora_tokens.h"

namespace velmora {

namespace {
// Fixed in both themes, like the kit's positive and warning tones.
constexpr QRgb kInfoRgb = 0xFF2196F3;
constexpr QRgb kSuccessRgb = 0xFF4CAF50;
constexpr QRgb kWarningRgb = 0xFFFF9800;
} // namespace

QColor notificationSeverityColor(const QWidget* context, NotificationSeverity severity)
{
    switch (severity) {
    case NotificationSeverity::Info:
        return QColor::fromRgba(kInfoRgb);
    case NotificationSeverity::Success:
        return QColor::fromRgba(kSuccessRgb);
    case NotificationSeverity::Warning:
        return QColor::fromRgba(kWarningRgb);
    case NotificationSeverity::Critical:
        return velmoraTokens(context).accent;
    }
    return QColor::fromRgba(kInfoRgb);
}

} // namespace velmora
