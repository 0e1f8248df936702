#pragma once

#include <QJsonObject>

namespace velmora {

// Who a debt reminder would reach, as the service counts it before anything is sent: the units
// in debt, the panel users to be notified, and the units nobody with an active account could
// be told about. An absent count reads 0.
struct DebtReminderPreviewModel {
    int unitCount = 0;
    int recipientCount = 0;
    int skippedWithoutAccount = 0;

    static DebtReminderPreviewModel fromJson(const QJsonObject& json);
};

} // namespace velmora
