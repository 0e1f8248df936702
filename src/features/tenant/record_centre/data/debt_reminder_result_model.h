#pragma once

#include <QJsonObject>

namespace velmora {

// What a sent debt reminder did: the users for whom a reminder was queued (0 when absent).
struct DebtReminderResultModel {
    int queuedCount = 0;

    static DebtReminderResultModel fromJson(const QJsonObject& json);
};

} // namespace velmora
