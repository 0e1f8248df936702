/*
 * Maps the wire's severity text to the enum by exact, case-sensitive comparison, so "critical" in
 * lower case reads as Info.
 */
#include "features/notifications/data/notification_severity.h"

namespace velmora {

NotificationSeverity notificationSeverityFromWire(const std::optional<QString>& wire)
{
    if (!wire)
        return NotificationSeverity::Info;
    if (*wire == u"SUCCESS")
        return NotificationSeverity::Success;
    if (*wire == u"WARNING")
        return NotificationSeverity::Warning;
    if (*wire == u"CRITICAL")
        return NotificationSeverity::Critical;
    return NotificationSeverity::Info;
}

} // namespace velmora
