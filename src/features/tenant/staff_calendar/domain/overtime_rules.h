#pragma once

#include "core/money/money.h"
#include "features/tenant/staff_calendar/data/employee_calendar_event.h"
#include "features/tenant/staff_calendar/data/employee_calendar_inputs.h"
#include "features/tenant/staff_calendar/data/overtime_details.h"

#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>

namespace velmora {

namespace overtime_rules {

inline constexpr QStringView kNoteRequired = u"İşlem açıklaması girin.";
inline constexpr QStringView kAmountInvalid = u"Geçerli bir tutar girin.";

// "Planlandı", "Gerçekleşti · onay bekliyor", …; a state outside the workflow as it came.
QString overtimeStateLabel(QStringView state);
// The state of an overtime's details: "PLANNED" without one.
QString stateOf(const std::optional<OvertimeDetails>& details);
// The actions the state offers, in order (none for a paid or an unknown state).
QList<QString> actionsOf(QStringView state);
// The action chosen when the dialog opens ("ACTUAL" for an unknown state; none once paid).
std::optional<QString> defaultActionOf(QStringView state);
QString actionLabel(QStringView action);
// The save button's text for the chosen action.
QString saveTextOf(QStringView action);
// A recorded figure of the details (minutes, amount) as it came: a text as written, a number in
// plain decimals (12345.67, not the six significant digits of a default conversion) kept short
// by the shared cap (`shownFigureAsItCame`: two fraction digits at most, "999999999+" beyond).
QString figureAsItCame(const OvertimeFigure& figure);
// The actual times the dialog starts from: the recorded start and end, the plan's standing in for
// one not recorded. A pair that would end before it starts is no span the form can offer (the
// event itself refuses that order): the plan's start and end stand in for both.
struct ActualTimes {
    QDateTime start;
    QDateTime end;
};
ActualTimes initialActualTimes(const EmployeeCalendarEvent& event);
// An amount approved: what `Money::fromInput` reads and is above 0.
std::optional<Money> approvedAmount(const QString& typed);

} // namespace overtime_rules

} // namespace velmora
