/*
 * Reads how many users a notification reached; text such as "3" or a fraction such as 2.5 gives 0,
 * like a missing count.
 */
#include "features/tenant/communication/data/app_notification_delivery.h"

namespace velmora {

AppNotificationDelivery AppNotificationDelivery::fromJson(const QJsonObject& json)
{
    return {.delivered = json.value(u"delivered").toInt()};
}

} // namespace velmora
