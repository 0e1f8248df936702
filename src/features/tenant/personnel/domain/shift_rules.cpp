/*
 * Builds the texts shown for shifts and their assignments, checks a typed shift and turns it into
 * a draft. shiftError is meant to run before shiftDraft, which repeats none of its checks. The
 * text builders share dayLabel and clockText, so days and times read alike wherever they appear.
 */
#include "features/tenant/personnel/domain/shift_rules.h"

#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"

using namespace Qt::StringLiterals;

namespace velmora::shift_rules {

QString dayLabel(int day)
{
    if (day < 1 || day > int(kDayLabels.size()))
        return QString::number(day);
    // Days count from 1 and the array from 0, so day 1 takes index 0; the range test above keeps
    // at() within bounds.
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

int wholeNumberOr0(const QString& text)
{
    bool ok = false;
    // "12.5" or a number beyond int gives 0, while "-5" stays -5.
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

ShiftDraft shiftDraft(const ShiftEntry& entry)
{
    // Values are matched to ShiftDraft by position; break and grace are both ints, so swapping
    // them would still compile.
    return {entry.name,
            entry.start,
            entry.end,
            wholeNumberOr0(entry.breakText),
            wholeNumberOr0(entry.graceText),
            entry.days,
            kShiftColor.toString()};
}

QDate assignmentFirstDay()
{
    return {2020, 1, 1};
}

// The upper limit is the first day of 2100, not its last.
QDate assignmentLastDay()
{
    return {2100, 1, 1};
}

} // namespace velmora::shift_rules
