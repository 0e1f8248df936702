#pragma once

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A shift given to one employee for a period.
struct ShiftAssignmentModel {
    QString id;
    QString employeeName;
    QString shiftName;
    std::optional<QString> officeName;
    QDate startsOn;
    std::optional<QDate> endsOn; // none: open-ended

    static ShiftAssignmentModel fromJson(const QJsonObject& json);
};

} // namespace velmora
