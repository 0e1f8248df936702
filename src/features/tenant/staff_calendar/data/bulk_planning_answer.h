#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// One planned record the service would not make: whose, when and why.
struct BulkPlanningConflict {
    QString employeeId;                // empty when the service names none
    std::optional<QDateTime> startsAt; // local time; none when it is no readable instant
    QString message;
};

// The service's answer to a bulk plan, a preview or for real: how many records it makes (or
// made), the clashes it skips, and whether it saved them. A count below 0, a missing count, a
// missing list of clashes or a clash that is no object fails the answer.
struct BulkPlanningAnswer {
    bool saved = false;
    int count = 0;
    QList<BulkPlanningConflict> conflicts;

    static BulkPlanningAnswer fromJson(const QJsonObject& json);
};

} // namespace velmora
