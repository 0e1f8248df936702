#pragma once

#include "features/tenant/company_operations/data/employee_shift_model.h"
#include "features/tenant/company_operations/data/shift_assignment_model.h"
#include "features/tenant/company_operations/data/shift_inputs.h"
#include "features/tenant/staff_calendar/domain/planner_rules.h"

#include <optional>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>

// What the shift tab and its two dialogs show and send: the week's day labels, the cards' texts,
// the checks and the drafts the repository sends.
namespace velmora::shift_rules {

// Monday (1) to Sunday (7): the planner's weekday names.
inline constexpr const auto& kDayLabels = planner_rules::kWeekdayNames;
// Every shift the service knows is drawn in this colour; the form offers no other.
inline constexpr QStringView kShiftColor = u"#B97828";
inline constexpr QStringView kShiftRequired = u"Vardiya adı ve en az bir çalışma günü zorunludur.";
inline constexpr QStringView kAssignmentPrerequisite =
    u"Vardiya atamak için önce personel ve vardiya tanımı oluşturun.";
inline constexpr QStringView kCompanyWide = u"Şirket geneli";
inline constexpr QStringView kOpenEnded = u"Süresiz";

// A day's label; a number outside 1 to 7 shows as it is.
QString dayLabel(int day);
// The labels of the days in their stored order, joined by " · "; "—" for no day at all.
QString workDaysText(const QList<int>& days);
// Hours and minutes of a service time text ("09:00:00": "09:00"); a shorter text as it is.
QString clockText(const QString& time);
// A typed whole number (a sign allowed, blanks around it ignored), 0 for anything else.
int wholeNumberOr0(const QString& text);

// "09:00 – 18:00", the card's subtitle.
QString shiftHoursText(const EmployeeShiftModel& shift);
// "Gündüz · 09:00–18:00", an entry of the assignment dialog's shift list.
QString shiftChoiceLabel(const EmployeeShiftModel& shift);
// The card's chips: the break, the working days, the grace period.
QStringList shiftChips(const EmployeeShiftModel& shift);
// The card's chips: the office (or "Şirket geneli") and the period (open-ended: "Süresiz").
QStringList assignmentChips(const ShiftAssignmentModel& assignment);

struct ShiftEntry {
    QString name;
    QTime start = QTime(9, 0);
    QTime end = QTime(18, 0);
    QString breakText = QStringLiteral("60");
    QString graceText = QStringLiteral("10");
    QList<int> days{1, 2, 3, 4, 5};
};

// A name of at least two characters after trimming and one working day at least; the message
// otherwise. Start and end are not compared: a night shift ends before it starts.
std::optional<QString> shiftError(const ShiftEntry& entry);
// The shift of a checked entry: the minutes as typed whole numbers (0 for anything else), the
// one colour.
ShiftDraft shiftDraft(const ShiftEntry& entry);

// The days an assignment may start or end on.
QDate assignmentFirstDay();
QDate assignmentLastDay();

} // namespace velmora::shift_rules
