#include "features/tenant/personnel/domain/shift_rules.h"

#include "core/json/json_reader.h"
#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"

#include <algorithm>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace velmora::shift_rules {

QString dayLabel(int day)
{
    if (day < 1 || day > int(kDayLabels.size()))
        return QString::number(day);
    return kDayLabels.at(std::size_t(day - 1)).toString();
}

QString workDaysText(const QList<int>& days)
{
    if (days.isEmpty())
        return u"—"_s;
    QStringList labels;
    for (int day : days)
        labels.append(dayLabel(day));
    return labels.join(u" · "_s);
}

QString clockText(const QString& time)
{
    return time.left(5);
}

QString timeValue(QTime time)
{
    return time.toString(u"HH:mm:00"_s);
}

int wholeNumberOr0(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

QString shiftHoursText(const EmployeeShiftModel& shift)
{
    return clockText(shift.startTime) + u" – "_s + clockText(shift.endTime);
}

QString shiftChoiceLabel(const EmployeeShiftModel& shift)
{
    return shift.name + u" · "_s + clockText(shift.startTime) + u"–"_s + clockText(shift.endTime);
}

QStringList shiftChips(const EmployeeShiftModel& shift)
{
    return {QString::number(shift.breakMinutes) + u" dk mola"_s, workDaysText(shift.workDays),
            QString::number(shift.graceMinutes) + u" dk tolerans"_s};
}

QStringList assignmentChips(const ShiftAssignmentModel& assignment)
{
    return {assignment.officeName.value_or(kCompanyWide.toString()),
            formatDay(assignment.startsOn) + u" – "_s
                + (assignment.endsOn ? formatDay(*assignment.endsOn) : kOpenEnded.toString())};
}

std::optional<QString> shiftError(const ShiftEntry& entry)
{
    if (InputRules::trimmedLength(entry.name) < 2 || entry.days.isEmpty())
        return kShiftRequired.toString();
    return std::nullopt;
}

QJsonObject shiftBody(const ShiftEntry& entry)
{
    QList<int> days = entry.days;
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    QJsonArray workDays;
    for (int day : days)
        workDays.append(day);
    return {{u"name"_s, entry.name.trimmed()},
            {u"start_time"_s, timeValue(entry.start)},
            {u"end_time"_s, timeValue(entry.end)},
            {u"break_minutes"_s, wholeNumberOr0(entry.breakText)},
            {u"grace_minutes"_s, wholeNumberOr0(entry.graceText)},
            {u"work_days"_s, workDays},
            {u"color"_s, kShiftColor.toString()}};
}

QDate assignmentFirstDay()
{
    return {2020, 1, 1};
}

QDate assignmentLastDay()
{
    return {2100, 1, 1};
}

QJsonObject assignmentBody(const AssignmentEntry& entry)
{
    const auto orNull = [](const std::optional<QString>& text) {
        return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
    };
    return {{u"employee_id"_s, entry.employeeId},
            {u"shift_id"_s, entry.shiftId},
            {u"office_id"_s, orNull(entry.officeId)},
            {u"starts_on"_s, json::dayText(entry.startsOn)},
            {u"ends_on"_s,
             orNull(entry.endsOn ? std::optional(json::dayText(*entry.endsOn)) : std::nullopt)}};
}

} // namespace velmora::shift_rules
