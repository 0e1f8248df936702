#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// A working pattern that can be assigned to employees.
struct EmployeeShiftModel {
    QString id;
    QString name;
    QString startTime; // "HH:mm:ss"; screens show the first five characters
    QString endTime;
    int breakMinutes = 0;
    QList<int> workDays; // 1 = Monday … 7 = Sunday
    int graceMinutes = 0;

    static EmployeeShiftModel fromJson(const QJsonObject& json);
};

} // namespace velmora
